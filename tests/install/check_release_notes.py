#!/usr/bin/python3
"""The newest entry of the changelog and of the metainfo's releases is the project's version.

    check_release_notes.py VERSION CHANGELOG METAINFO

A release's date and words are written by hand, so these two files cannot follow a new version
by themselves; this says which of them still lacks its entry."""
import re
import sys
import xml.etree.ElementTree as ElementTree

version, changelog, metainfo = sys.argv[1:]
faults = []

first = open(changelog, encoding="utf-8").readline()
entry = re.match(r"zorgaly \(([^)]+)\)", first)
if not entry:
    faults.append(f"{changelog}: its first line is no entry of zorgaly: {first.strip()!r}")
elif entry.group(1) != version:
    faults.append(f"{changelog}: the newest entry is {entry.group(1)}, the project's version is {version}: "
                  f"add an entry for {version} on top")

releases = ElementTree.parse(metainfo).getroot().findall("releases/release")
newest = releases[0].get("version") if releases else None
if newest != version:
    faults.append(f"{metainfo}: the newest <release> is {newest}, the project's version is {version}: "
                  f"add a <release version=\"{version}\"> on top")

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
