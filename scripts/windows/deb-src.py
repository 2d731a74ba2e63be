#!/usr/bin/env python3
"""Prints apt source entries (deb822) for Debian's source packages: a deb-src entry for each
mirror and suite of this release that apt already takes binary packages from, so that
`apt-get source` fetches from the same place as `apt-get install`.

    scripts/windows/deb-src.py [sources folder]     (default /etc/apt)
"""
import glob
import os
import re
import sys


def release_codename():
    with open("/etc/os-release", encoding="utf-8") as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            if key == "VERSION_CODENAME":
                return value.strip('"')
    sys.exit("deb-src.py: no VERSION_CODENAME in /etc/os-release")


def deb822_stanzas(path):
    """The stanzas of a .sources file as dicts (field name in lower case -> value)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for block in re.split(r"\n\s*\n", text):
        fields, last = {}, None
        for line in block.splitlines():
            if line.startswith("#") or not line.strip():
                continue
            if line[0] in " \t" and last:
                fields[last] += " " + line.strip()
                continue
            name, _, value = line.partition(":")
            last = name.strip().lower()
            fields[last] = value.strip()
        if fields:
            yield fields


def one_line_entries(path):
    """The `deb` lines of a sources.list file as dicts like deb822 stanzas."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            words = line.split()
            if len(words) < 3 or words[0] != "deb":
                continue
            options = {}
            if words[1].startswith("["):
                closing = next(i for i, w in enumerate(words) if w.endswith("]"))
                for option in " ".join(words[1:closing + 1]).strip("[]").split():
                    name, _, value = option.partition("=")
                    if name == "signed-by":
                        options["signed-by"] = value
                words = [words[0]] + words[closing + 1:]
            yield {"types": "deb", "uris": words[1], "suites": words[2],
                   "components": " ".join(words[3:]), **options}


def binary_entries(root):
    for path in sorted(glob.glob(os.path.join(root, "sources.list.d", "*.sources"))):
        yield from deb822_stanzas(path)
    for path in [os.path.join(root, "sources.list")] + sorted(glob.glob(os.path.join(root, "sources.list.d", "*.list"))):
        if os.path.exists(path):
            yield from one_line_entries(path)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "/etc/apt"
    codename = release_codename()
    out = []
    for entry in binary_entries(root):
        if "deb" not in entry.get("types", "").split() or entry.get("enabled", "yes").lower() == "no":
            continue
        suites = [s for s in entry.get("suites", "").split() if s == codename or s.startswith(codename + "-")]
        if not suites or not entry.get("components"):
            continue
        stanza = ["Types: deb-src", "URIs: " + entry["uris"], "Suites: " + " ".join(suites),
                  "Components: " + entry["components"]]
        if "signed-by" in entry:
            stanza.append("Signed-By: " + entry["signed-by"])
        out.append("\n".join(stanza))
    if not out:
        sys.exit("deb-src.py: apt takes no package of %s from any mirror" % codename)
    print("# Debian's source packages, from the mirrors the binary packages come from")
    print("# (written by the game's scripts/windows/deb-src.py)\n")
    print("\n\n".join(out))


if __name__ == "__main__":
    main()
