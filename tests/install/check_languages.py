#!/usr/bin/python3
"""Checks that the menu entry and the software-centre page speak Russian first.

    check_languages.py ENTRY.desktop METAINFO.xml

A desktop shows a key's untranslated value in every locale it has no translation for, so the
untranslated texts must be the game's own language, Russian, and English may only appear as an
"en" translation. Every text the player reads is checked: the entry's Name, GenericName,
Comment and Keywords, and the metainfo's name, summary, description paragraphs and items,
screenshot captions and release notes.
"""
import re
import sys
import xml.etree.ElementTree as ET

CYRILLIC = re.compile(r"[А-Яа-яЁё]")
LATIN = re.compile(r"[A-Za-z]")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
ENTRY_TEXTS = {"Name", "GenericName", "Comment", "Keywords"}
METAINFO_TEXTS = {"name", "summary", "p", "li", "caption"}


def language_faults(where: str, lang: str, value: str) -> list[str]:
    """What is wrong with one text in one language ("" is the untranslated one)."""
    if lang == "":
        if not CYRILLIC.search(value):
            return [f"{where}: the untranslated text is not Russian: {value!r}"]
        return []
    if lang == "en":
        if CYRILLIC.search(value) or not LATIN.search(value):
            return [f"{where}[en]: not an English text: {value!r}"]
        return []
    return [f"{where}[{lang}]: only an English translation is expected"]


def entry_faults(path: str) -> list[str]:
    faults, seen = [], {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.fullmatch(r"([A-Za-z]+)(?:\[([^\]]+)\])?=(.*)", line.rstrip("\n"))
            if not m or m[1] not in ENTRY_TEXTS:
                continue
            key, lang, value = m[1], m[2] or "", m[3]
            seen.setdefault(key, set()).add(lang)
            faults += language_faults(key, lang, value)
    for key in sorted(ENTRY_TEXTS):
        if "" not in seen.get(key, set()):
            faults.append(f"{key}: missing")
    # The name is the game's own and reads the same everywhere; the rest has an English text.
    for key in sorted(ENTRY_TEXTS - {"Name"}):
        if "en" not in seen.get(key, set()):
            faults.append(f"{key}: no English translation")
    return faults


def metainfo_faults(path: str) -> list[str]:
    faults = []
    root = ET.parse(path).getroot()

    def walk(parent, where):
        # Translations of one text stand side by side under the same parent.
        langs = {}
        for child in parent:
            if child.tag == "developer":
                continue  # a person's or studio's name, written as they write it
            if child.tag in METAINFO_TEXTS:
                lang = child.get(XML_LANG, "")
                langs.setdefault(child.tag, []).append(lang)
                value = " ".join("".join(child.itertext()).split())
                faults.extend(language_faults(f"{where}/{child.tag}", lang, value))
            walk(child, f"{where}/{child.tag}")
        for tag, found in langs.items():
            if found.count("") != found.count("en") and tag != "name":
                faults.append(f"{where}/{tag}: {found.count('')} untranslated texts against "
                              f"{found.count('en')} English ones")

    walk(root, "component")
    return faults


def main(entry: str, metainfo: str) -> int:
    faults = entry_faults(entry) + metainfo_faults(metainfo)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("menu entry and metainfo: Russian by default, English as the [en] translation")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
