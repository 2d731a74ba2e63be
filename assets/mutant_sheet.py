#!/usr/bin/python3
"""Draws docs/mutants.png: all 31 mutants as the player sees them, each grabbed from the
lab's real result view with the name the lab writes under "Мутант:", in the order of the sets
of animals that make them (the turtle alone, ..., the hedgehog alone, the turtle and the
elephant, ..., all five).

    /usr/bin/python3 assets/mutant_sheet.py SCREENSHOT_TOOL [--scale 2] [OUT.png]

SCREENSHOT_TOOL is the built zorgaly-screenshot (build/tools/screenshot/). For every row of the mutation table it
starts the game in the Qt host, opens the lab, drags the row's animals into the barrel,
presses "Мутировать" and grabs the lab; the sheet is cut from those grabs, nothing is
composed from the picture files. --scale 2 grabs at QT_SCALE_FACTOR=2, to judge sharpness.
The mutation table, the controls and where they stand come from zorgaly-tables, built beside
the screenshot tool (build/tools/tables/).

Needs Pillow (python3-pil).
"""
import json
import math
import os
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_OUT = ROOT / "docs" / "mutants.png"

# Room round the mutant's name, in logical pixels, so that no letter is cut.
NAME_ROOM = 2
WINDOW = (212, 208, 200)
COLUMNS = 8
GAP = 8


def game_tables(tool: str):
    tables = Path(tool).resolve().parent.parent / "tables" / "zorgaly-tables"
    return json.loads(subprocess.run([str(tables)], check=True, capture_output=True).stdout)


def box_of(tables, form: str, control: str, room: int = 0):
    """A control's box on its form in logical pixels, (left, top, width, height), rounded to
    whole pixels as the Qt host places it, and `room` more on every side."""
    twips = tables["twips_per_pixel"]
    left, top, width, height = (math.floor(t / twips + 0.5) for t in tables["forms"][form]["controls"][control])
    return left - room, top - room, width + 2 * room, height + 2 * room


def grab(tool: str, tables, animals, scale: int, out: Path) -> Image.Image:
    lab = tables["lab"]
    steps = ["click", f"{tables['menu']['form']}.{tables['menu']['lab_button']}"]
    for animal in animals:
        steps += ["drag", f"{lab['form']}.{lab['animals'][animal - 1]}", f"{lab['form']}.{lab['container']}"]
    steps += ["click", f"{lab['form']}.{lab['mutate_button']}"]
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    if scale != 1:
        env["QT_SCALE_FACTOR"] = str(scale)
    subprocess.run([tool, str(out), lab["form"], *steps], check=True, env=env, capture_output=True)
    return Image.open(out).convert("RGB")


def cut(image: Image.Image, box, scale: int) -> Image.Image:
    x, y, w, h = (v * scale for v in box)
    return image.crop((x, y, x + w, y + h))


def main(argv) -> None:
    args = list(argv)
    if not args:
        sys.exit(__doc__)
    tool = args.pop(0)
    scale = 1
    if "--scale" in args:
        i = args.index("--scale")
        scale = int(args[i + 1])
        del args[i : i + 2]
    out = Path(args[0]) if args else DEFAULT_OUT

    tables = game_tables(tool)
    lab = tables["lab"]
    result_view = box_of(tables, lab["form"], lab["result_view"])
    name_box = box_of(tables, lab["form"], lab["mutant_name"], NAME_ROOM)
    view_w, view_h = result_view[2] * scale, result_view[3] * scale
    name_h = name_box[3] * scale
    cell_w, cell_h = view_w, view_h + name_h
    # By the sets, one animal first, then two, each in the animals' order: not by the table's
    # rows, so that a cell shows what its set makes in the lab, and a set that makes another
    # mutant than before changes the sheet (the docs/pictures-mutants test compares it).
    table = sorted((mutation["animals"] for mutation in lab["mutations"]), key=lambda animals: (len(animals), animals))
    lines = (len(table) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGB", (COLUMNS * (cell_w + GAP) + GAP, lines * (cell_h + GAP) + GAP), WINDOW)
    with tempfile.TemporaryDirectory() as tmp:
        for i, animals in enumerate(table):
            shot = grab(tool, tables, animals, scale, Path(tmp) / f"{i}.png")
            x = GAP + (i % COLUMNS) * (cell_w + GAP)
            y = GAP + (i // COLUMNS) * (cell_h + GAP)
            sheet.paste(cut(shot, result_view, scale), (x, y))
            name = cut(shot, name_box, scale)
            sheet.paste(name, (x + (cell_w - name.width) // 2, y + view_h))
    sheet.save(out, optimize=True)
    print(f"{out}: {len(table)} mutants at {scale}x, {sheet.width} x {sheet.height} pixels")


if __name__ == "__main__":
    main(sys.argv[1:])
