"""Puts the program's pictures into the site: every "program" row of assets/pictures.csv with
its copies, under pictures/, and pictures.js, which tells the page each picture's size and
copies (the @2x one for dense screens, the one made for a stretching view's box).

    site_pictures.py SITE_FOLDER
"""
import json
import shutil
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
sys.path.insert(0, str(ASSETS))
import pictures  # noqa: E402  (assets/pictures.py, the table's reader)


def main(site):
    site = Path(site)
    table = {}
    for picture in pictures.PICTURES:
        if picture.use != "program":
            continue
        stem = f"{picture.group}/{picture.name}"
        for suffix in ["", *picture.copies]:
            name = f"{stem}{suffix}.{picture.extension}"
            target = site / "pictures" / name
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(ASSETS / name, target)
        table[picture.file] = {"size": picture.size, "copies": picture.copies}
    text = "// Made by hosts/web/site_pictures.py from assets/pictures.csv.\n"
    text += "export default " + json.dumps(table, ensure_ascii=False, indent=0) + ";\n"
    (site / "pictures.js").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1])
