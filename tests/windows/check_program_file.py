#!/usr/bin/python3
"""The program file's own resources, as Windows (Explorer, the taskbar, "Apps") reads them:
the application icon in every size a desktop asks for, and the version record whose product
name reads "Зоргалы (Tyldo game)" in Russian and whose file and product versions read the
project's version.

    check_program_file.py zorgaly.exe VERSION
"""

import io
import sys
from pathlib import Path

import pefile
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import pictures  # noqa: E402
from harness import Checks  # noqa: E402

PRODUCT_NAME = "Зоргалы (Tyldo game)"
# (width, height, colours) of each image the picture table lists for the program file's icon:
# None is true colour.
ICON_SIZES = [(pictures.PROGRAM_ICON.image_size(image), pictures.PROGRAM_ICON.image_size(image),
               pictures.PROGRAM_ICON.image_colours(image)) for image in pictures.PROGRAM_ICON.images]
RUSSIAN_UNICODE = "041904b0"  # the language and code page of the record's string table


def version_strings(pe):
    tables = {}
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                tables[table.LangID.decode().lower()] = {
                    k.decode("utf-8"): v.decode("utf-8") for k, v in table.entries.items()}
    return tables


def icon_directory(pe):
    """The entries of the first icon group: (width, height, colours) each."""
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id == pefile.RESOURCE_TYPE["RT_GROUP_ICON"]:
            language = kind.directory.entries[0].directory.entries[0]
            data = pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
            count = int.from_bytes(data[4:6], "little")
            entries = []
            for i in range(count):
                e = data[6 + 14 * i: 20 + 14 * i]
                width, height, colours = e[0] or 256, e[1] or 256, e[2]
                bits = int.from_bytes(e[6:8], "little")
                entries.append((width, height, colours or (2 ** bits if bits <= 8 else 0)))
            return entries
    return []


def main():
    path, version = sys.argv[1], sys.argv[2]
    checks = Checks()
    check = checks.check

    try:
        pe = pefile.PE(path)
    except (OSError, pefile.PEFormatError) as error:
        print(f"FAIL {path}: {error}")
        return 1

    tables = version_strings(pe)
    check(RUSSIAN_UNICODE in tables, f"a version record in Russian, Unicode ({RUSSIAN_UNICODE}): found {sorted(tables)}")
    strings = tables.get(RUSSIAN_UNICODE, {})
    check(strings.get("ProductName") == PRODUCT_NAME,
          f"ProductName {strings.get('ProductName')!r}, wanted {PRODUCT_NAME!r}")
    for key in ("FileVersion", "ProductVersion"):
        check(strings.get(key) == version, f"{key} {strings.get(key)!r}, wanted {version!r}")
    fixed = pe.VS_FIXEDFILEINFO[0] if getattr(pe, "VS_FIXEDFILEINFO", None) else None
    major, minor = (int(part) for part in version.split("."))
    if fixed:
        numbers = (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF)
        check(numbers == (major, minor), f"the fixed file version {numbers}, wanted {(major, minor)}")
    else:
        check(False, "a fixed file version")

    icons = icon_directory(pe)
    print(f"     icons: {icons}")
    for width, height, colours in ICON_SIZES:
        found = [c for w, h, c in icons if (w, h) == (width, height)]
        wanted = f"{width} x {height}" + (f" in {colours} colours" if colours else "")
        check(bool(found) and (colours is None or colours in found), f"an icon of {wanted}")
    return checks.exit_status()


if __name__ == "__main__":
    sys.exit(main())
