"""Finding the asset names that the C++ code asks for (plain Python).

The scanner reads string literals while skipping comments, character literals and raw strings'
delimiters, and keeps the ones that end in an asset extension. A name such as
"ZQ_LS_Level_%d.png" is a pattern: it matches any asset with digits in place of %d.
"""

import os
import re

EXTENSIONS = (".png", ".mp3", ".ttf", ".plist")
SOURCE_SUFFIXES = (".cpp", ".h")
CODE_DIRS = ("app", "common", "screens", "results", "games", "bridge", "programs", "engine")
# test and benchmark code may name files that must not exist (missing-asset cases)
SKIP_DIRS = {"tests", "test", "bench", "benchmarks", "testdata"}


def string_literals(text):
    """(line number, value) of every string literal in C++ source text."""
    return [(line, value) for line, value, _, _ in _literals(text)]


def _literals(text):
    """(line, value, start offset, end offset) of every string literal."""
    out = []
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif c == "R" and i + 1 < n and text[i + 1] == '"' and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^()\\\s]{0,16})\(', text[i:])
            if not m:
                i += 1
                continue
            end_mark = ")" + m.group(1) + '"'
            start = i + m.end()
            j = text.find(end_mark, start)
            j = n if j < 0 else j
            out.append((line, text[start:j], i, j + len(end_mark)))
            line += text.count("\n", i, j)
            i = j + len(end_mark)
        elif c == '"':
            j = i + 1
            buf = []
            while j < n and text[j] != '"':
                if text[j] == "\\" and j + 1 < n:
                    nxt = text[j + 1]
                    buf.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\"}.get(nxt, nxt))
                    j += 2
                    continue
                if text[j] == "\n":
                    break
                buf.append(text[j])
                j += 1
            out.append((line, "".join(buf), i, j + 1))
            i = j + 1
        elif c == "'":
            # character literal (or a digit separator such as 1'000: skip one char either way)
            m = re.match(r"'(\\.|[^'\\\n])'", text[i:])
            i += m.end() if m else 1
        else:
            i += 1
    return out


# names the code passes on but never loads from assets/ (why, for each)
NOT_ASSETS = {
    "ScreenShot.png": "the picture file name handed to the host's share method; written, not shipped",
}


def asset_requests(text):
    """(line, name) of literals that name an asset file.

    Only the last path component counts; absolute paths (system files) are not assets. A literal
    that ends a concatenation such as "ZQ_BF_Flower_" + std::to_string(i) + "_1.png" becomes the
    pattern "ZQ_BF_Flower_%*_1.png", where %* stands for any text.
    """
    lits = _literals(text)
    found = []
    for k, (line, value, _, _) in enumerate(lits):
        if value.startswith("/"):
            continue
        name = value.rsplit("/", 1)[-1]
        if not name.endswith(EXTENSIONS) or len(name) <= 4 or name in NOT_ASSETS:
            continue
        found.append((line, _joined(text, lits, k, name)))
    return found


def _joined(text, lits, k, name):
    """The name that literal k ends, following + concatenations and adjacent literals back."""
    j = k
    while True:
        gap = text[lits[j - 1][3] if j > 0 else 0:lits[j][2]].strip()
        if j > 0 and gap == "":
            prefix = lits[j - 1][1]                       # "a" "b": joined by the compiler
        elif j > 0 and gap == "+":
            prefix = lits[j - 1][1]
        elif j > 0 and gap.startswith("+") and gap.endswith("+") and not any(ch in gap for ch in ";{},"):
            prefix = lits[j - 1][1] + "%*"                # "a" + expression + "b"
        else:
            return ("%*" + name) if gap.endswith("+") else name
        if "/" in prefix:
            return prefix.rsplit("/", 1)[-1] + name
        name = prefix + name
        j -= 1


_FORMAT = re.compile(r"%(%|\*|0?\d*[diu])")


def pattern_of(name):
    """A compiled regex for a requested name; printf integer fields stand for digits."""
    parts = []
    pos = 0
    for m in _FORMAT.finditer(name):
        parts.append(re.escape(name[pos:m.start()]))
        field = m.group(1)
        if field in ("%", "*"):
            parts.append("%" if field == "%" else ".+")
        elif field.startswith("0") and len(field) > 2:
            parts.append(r"\d{%d,}" % int(field[1:-1]))    # %02d: at least two digits
        else:
            parts.append(r"\s*\d+")
        pos = m.end()
    parts.append(re.escape(name[pos:]))
    return re.compile("".join(parts) + r"\Z")


def resolves(name, available):
    """Whether a requested name (maybe a pattern) matches at least one available file name."""
    if "%" not in name:
        return name in available
    rx = pattern_of(name)
    return any(rx.match(a) for a in available)


def source_files(root):
    """The C++ sources under the code folders of the repository at root."""
    files = []
    for top in CODE_DIRS:
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = sorted(d for d in dirnames if d not in SKIP_DIRS)
            for f in sorted(filenames):
                if f.endswith(SOURCE_SUFFIXES) and not re.search(r"(^test_|_tests?\.)", f):
                    files.append(os.path.join(dirpath, f))
    return files
