"""Puts the web app manifest into the site: the game's Russian name, the page standing alone
as an application, and the game's icon at every size the desktop has it (the "desktop" rows of
assets/pictures.csv, copied under icons/), so that a phone or a desktop can keep the game
on its home screen or among its programs.

    site_manifest.py SITE_FOLDER
"""
import json
import shutil
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
sys.path.insert(0, str(ASSETS))
import pictures  # noqa: E402  (assets/pictures.py, the table's reader)

# The page's own colour behind the forms, for the splash screen and the title bar.
BACKGROUND = "#3a6e8f"


def icons(site):
    listed = []
    for picture in pictures.PICTURES:
        if picture.use != "desktop":
            continue
        name = f"{picture.name}.{picture.extension}"
        target = site / "icons" / name
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(ASSETS / picture.file, target)
        if picture.size:
            listed.append({"src": f"icons/{name}", "sizes": "{}x{}".format(*picture.size), "type": "image/png"})
        else:
            listed.append({"src": f"icons/{name}", "sizes": "any", "type": "image/svg+xml"})
    return listed


def main(site):
    site = Path(site)
    manifest = {
        "name": "Зоргалы",
        "short_name": "Зоргалы",
        "description": "Создание мутантов и стрельба из катапульты: игра для одного",
        "lang": "ru",
        "dir": "ltr",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": BACKGROUND,
        "theme_color": BACKGROUND,
        "icons": icons(site),
    }
    text = json.dumps(manifest, ensure_ascii=False, indent=2) + "\n"
    (site / "zorgaly.webmanifest").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1])
