#!/usr/bin/env python3
"""Writes deb-src entries derived from this machine's own apt deb entries.

Only entries of the running Debian release are taken (their suite starts with the release's code
name, as in "bookworm", "bookworm-updates", "bookworm-security"); other archives rarely carry
source packages. Reads /etc/apt/sources.list and /etc/apt/sources.list.d/*.list and *.sources.

Usage: derive_deb_src.py OUTPUT.sources
"""
import glob
import os
import sys


def codename():
    try:
        with open("/etc/os-release", encoding="utf-8") as f:
            for line in f:
                if line.startswith("VERSION_CODENAME="):
                    return line.split("=", 1)[1].strip().strip('"')
    except OSError:
        pass
    return ""


def one_line_entries(path):
    """Entries of the classic one-line format, as (uris, suites, components, options)."""
    out = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if not line.startswith("deb "):
                continue
            words = line.split()[1:]
            options = {}
            if words and words[0].startswith("["):
                opts = []
                while words:
                    w = words.pop(0)
                    opts.append(w)
                    if w.endswith("]"):
                        break
                for o in " ".join(opts).strip("[] ").split():
                    if "=" in o:
                        k, v = o.split("=", 1)
                        options[k] = v
            if len(words) < 2:
                continue
            out.append(([words[0]], [words[1]], words[2:], options))
    return out


def deb822_entries(path):
    out = []
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    for stanza in text.split("\n\n"):
        fields = {}
        key = None
        for line in stanza.splitlines():
            if line.startswith("#") or not line.strip():
                continue
            if line[0] in " \t" and key:
                fields[key] += " " + line.strip()
                continue
            if ":" in line:
                key, value = line.split(":", 1)
                key = key.strip().lower()
                fields[key] = value.strip()
        if "deb" not in fields.get("types", "").split():
            continue
        if fields.get("enabled", "yes").lower() == "no":
            continue
        options = {}
        if "signed-by" in fields:
            options["signed-by"] = fields["signed-by"]
        out.append((fields.get("uris", "").split(), fields.get("suites", "").split(),
                    fields.get("components", "").split(), options))
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: derive_deb_src.py OUTPUT.sources")
    release = codename()
    entries = []
    if os.path.exists("/etc/apt/sources.list"):
        entries += one_line_entries("/etc/apt/sources.list")
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        entries += one_line_entries(path)
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        entries += deb822_entries(path)

    stanzas = []
    for uris, suites, components, options in entries:
        suites = [s for s in suites if not release or s == release or s.startswith(release + "-")
                  or s.startswith(release + "/")]
        if not uris or not suites:
            continue
        lines = ["Types: deb-src", "URIs: " + " ".join(uris), "Suites: " + " ".join(suites)]
        if components:
            lines.append("Components: " + " ".join(components))
        signed = options.get("signed-by") or options.get("Signed-By")
        if signed:
            lines.append("Signed-By: " + signed)
        stanzas.append("\n".join(lines))
    if not stanzas:
        sys.exit("derive_deb_src.py: found no deb entry of this Debian release in /etc/apt")
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write("\n\n".join(stanzas) + "\n")


if __name__ == "__main__":
    main()
