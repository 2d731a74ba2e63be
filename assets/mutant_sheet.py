#!/usr/bin/python3
"""Draws docs/mutants.png: all 31 mutants as the player sees them, each grabbed from the
lab's real result view with the name the lab writes under "Мутант:".

    /usr/bin/python3 assets/mutant_sheet.py SCREENSHOT_TOOL [--scale 2] [OUT.png]

SCREENSHOT_TOOL is the built zorgaly-screenshot (build/tools/screenshot/). For every row of the mutation table it
starts the game in the Qt host, opens the lab, drags the row's animals into the barrel,
presses "Мутировать" and grabs the lab; the sheet is cut from those grabs, nothing is
composed from the picture files. --scale 2 grabs at QT_SCALE_FACTOR=2, to judge sharpness.

Needs Pillow (python3-pil).
"""
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_OUT = ROOT / "docs" / "mutants.png"
MUTATIONS = ROOT / "lab" / "mutations.cpp"

# Logical pixels of the lab window: the result view Image7, and the mutant's name Label9
# (inside Frame1) with a little room round its text.
RESULT_VIEW = (273, 144, 209, 217)
NAME = (70, 246, 180, 19)
WINDOW = (212, 208, 200)
COLUMNS = 8
GAP = 8


def rows():
    """The mutation table's rows in its order: the animals (1..5) of each."""
    found = re.findall(r"\{animals\(([\d, ]+)\),\s*\"(Image\d+)\"", MUTATIONS.read_text())
    if len(found) != 31:
        sys.exit(f"mutant_sheet: expected 31 rows in {MUTATIONS}, found {len(found)}")
    return [[int(n) for n in animals.split(",")] for animals, _ in found]


def grab(tool: str, animals, scale: int, out: Path) -> Image.Image:
    steps = ["click", "Form1.Command1"]
    for animal in animals:
        steps += ["drag", f"Form2.Image{animal}", "Form2.Image6"]
    steps += ["click", "Form2.Command2"]
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    if scale != 1:
        env["QT_SCALE_FACTOR"] = str(scale)
    subprocess.run([tool, str(out), "Form2", *steps], check=True, env=env, capture_output=True)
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

    view_w, view_h = RESULT_VIEW[2] * scale, RESULT_VIEW[3] * scale
    name_h = NAME[3] * scale
    cell_w, cell_h = view_w, view_h + name_h
    table = rows()
    lines = (len(table) + COLUMNS - 1) // COLUMNS
    sheet = Image.new("RGB", (COLUMNS * (cell_w + GAP) + GAP, lines * (cell_h + GAP) + GAP), WINDOW)
    with tempfile.TemporaryDirectory() as tmp:
        for i, animals in enumerate(table):
            lab = grab(tool, animals, scale, Path(tmp) / f"{i}.png")
            x = GAP + (i % COLUMNS) * (cell_w + GAP)
            y = GAP + (i // COLUMNS) * (cell_h + GAP)
            sheet.paste(cut(lab, RESULT_VIEW, scale), (x, y))
            name = cut(lab, NAME, scale)
            sheet.paste(name, (x + (cell_w - name.width) // 2, y + view_h))
    sheet.save(out, optimize=True)
    print(f"{out}: {len(table)} mutants at {scale}x, {sheet.width} x {sheet.height} pixels")


if __name__ == "__main__":
    main(sys.argv[1:])
