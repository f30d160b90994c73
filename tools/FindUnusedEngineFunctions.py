#!/usr/bin/env python3
"""Lists the functions that the engine layer's headers declare and that no code names again.

A function counts as used when its name stands, as a whole word outside comments, anywhere in the
engine, the modules, the tests, the example, the benchmarks or the fuzz targets, other than in its
own declaration and in the head of its own definition. So a function that only another unused
function calls still counts as used: run it again after a removal. Names used by overload or by a
template count for every function of that name; virtual functions and overrides (called through a
base), operators, constructors and destructors are listed apart, to check by hand. Needs Universal
Ctags. Run it from the repository root:
    python3 tools/FindUnusedEngineFunctions.py
"""
import json
import pathlib
import re
import subprocess
import sys

ROOTS = ["engine", "ui", "framework", "tween", "dialogue", "tests", "examples", "bench", "fuzz"]


def strip_comments(text):
    # Keeps string literals (script-facing names live there) and the line count.
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif text[i] == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def declarations():
    headers = sorted(str(p) for p in pathlib.Path("engine").rglob("*.h"))
    raw = subprocess.run(["ctags", "--output-format=json", "--fields=+nKSe", "--c++-kinds=+p",
                          "--language-force=C++", "-f", "-"] + headers,
                         check=True, capture_output=True, text=True).stdout
    for line in raw.splitlines():
        tag = json.loads(line)
        if tag.get("kind") in ("function", "prototype"):
            yield tag


def main():
    files = [p for root in ROOTS for p in pathlib.Path(root).rglob("*") if p.suffix in (".h", ".cpp")]
    texts = {str(p): strip_comments(p.read_text(errors="replace")).splitlines() for p in files}
    words = {}
    for path, lines in texts.items():
        for number, text in enumerate(lines, 1):
            for word in set(re.findall(r"[A-Za-z_]\w*", text)):
                words.setdefault(word, []).append((path, number, text))

    unused, apart = [], []
    for tag in declarations():
        name, scope = tag["name"], tag.get("scope", "")
        pattern = tag.get("pattern", "")
        if name.startswith(("operator", "~", "__anon")) or name.isupper() or name == scope.split("::")[-1]:
            continue
        own = {(tag["path"], n) for n in range(tag["line"], tag.get("end", tag["line"]) + 1)}
        # The head of an out-of-line definition starts at the margin (calls are indented) and is no
        # statement.
        head = re.compile(r"^(?=\S)[\w:<>,*&\s]*\b%s%s\s*\(" % (
            re.escape(scope.split("::")[-1]) + "::" if scope else "", re.escape(name)))
        uses = [(p, n) for p, n, text in words.get(name, [])
                if (p, n) not in own and not (p.endswith(".cpp") and head.search(text)
                                               and not text.rstrip().endswith(";")
                                               and text.count(name) == 1)]
        if uses:
            continue
        entry = "%s:%d %s%s%s" % (tag["path"], tag["line"], scope + "::" if scope else "", name,
                                  tag.get("signature", ""))
        if re.search(r"\b(virtual|override)\b", pattern):
            apart.append(entry)
        else:
            unused.append(entry)
    print("\n".join(unused))
    if apart:
        print("\nvirtual or override (check by hand):")
        print("\n".join(apart))
    print("\n%d unused, %d virtual" % (len(unused), len(apart)), file=sys.stderr)


if __name__ == "__main__":
    main()
