"""The asset manifest (assets/manifest.tsv) and the alias table (assets/aliases.tsv).

Plain Python with no drawing imports, so the checks can read them anywhere.
"""

import os

COLUMNS = ("name", "kind", "width", "height", "shows", "used_by", "size_reason")
MANIFEST = "manifest.tsv"
ALIASES = "aliases.tsv"
SUBDIRS = {"image": "images", "icon": "icons", "sound": "sounds", "music": "sounds", "font": "fonts", "licence": "fonts",
           "particle": "particles", "table": ""}


class ManifestError(ValueError):
    """A manifest or alias file that cannot be read as our tables."""


def _clean(text):
    text = str(text)
    if "\t" in text or "\n" in text:
        raise ManifestError("tab or newline in manifest field: %r" % text)
    return text


def write_manifest(path, rows):
    """Writes rows (dicts with the COLUMNS keys) sorted by name, header first."""
    lines = ["\t".join(COLUMNS)]
    for row in sorted(rows, key=lambda r: r["name"].lower() + "\0" + r["name"]):
        lines.append("\t".join(_clean(row.get(c, "")) for c in COLUMNS))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def read_manifest(path):
    """Rows of the manifest as dicts; raises ManifestError on a malformed file."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if not lines or tuple(lines[0].split("\t")) != COLUMNS:
        raise ManifestError("%s: header must be %s" % (path, "\t".join(COLUMNS)))
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        cells = line.split("\t")
        if len(cells) != len(COLUMNS):
            raise ManifestError("%s:%d: %d columns instead of %d" % (path, number, len(cells), len(COLUMNS)))
        rows.append(dict(zip(COLUMNS, cells)))
    return rows


def write_aliases(path, aliases):
    """Writes `requested-name<TAB>actual-file-name` lines, sorted."""
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for requested in sorted(aliases):
            f.write("%s\t%s\n" % (_clean(requested), _clean(aliases[requested])))


def read_aliases(path):
    """The alias table as a dict; a missing file is an empty table."""
    if not os.path.exists(path):
        return {}
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            line = line.rstrip("\n")
            if not line:
                continue
            parts = line.split("\t")
            if len(parts) != 2 or not parts[0] or not parts[1]:
                raise ManifestError("%s:%d: expected 'requested<TAB>actual'" % (path, number))
            table[parts[0]] = parts[1]
    return table


def asset_path(assets_dir, row):
    """Where the file of a manifest row lives."""
    sub = SUBDIRS.get(row["kind"])
    if sub is None:
        raise ManifestError("unknown kind %r for %s" % (row["kind"], row["name"]))
    return os.path.join(assets_dir, sub, row["name"]) if sub else os.path.join(assets_dir, row["name"])
