#!/usr/bin/python3
"""Draws docs/artwork.png: every picture of the game at twice its size (a mutant as the result
view shows it, from its view source), with what shows it and a short caption, grouped lab /
battle / icon on the window colour. One look at it tells whether the set hangs together.

    /usr/bin/python3 assets/contact_sheet.py TABLES_TOOL [OUT.png]

TABLES_TOOL is the built zorgaly-tables (build/tools/tables/): the lab's animals, the mutants'
names and the sets that make them come from the game's own tables. Needs Pillow (python3-pil);
reads the rendered @2x files, so run render.py first. scripts/pictures.py makes it with every
other picture of the docs.
"""
import json
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, str(Path(__file__).resolve().parent))
import pictures  # noqa: E402

ASSETS = Path(__file__).resolve().parent
DEFAULT_OUT = ASSETS.parent / "docs" / "artwork.png"

FONTS = Path("/usr/share/fonts/truetype/liberation2")
WINDOW = pictures.LAB_BACKGROUND
INK = (42, 31, 26)
GREY_INK = (90, 84, 76)
SHEET_WIDTH = 1500
MARGIN = 24
GAP = 18
CELL_MIN_WIDTH = 150

# The battle's pictures: (the controls of the battle's design showing it, what it shows).
BATTLE_CAPTIONS = {
    "catapult-empty": ("Image7", "catapult, empty"),
    "catapult-stone": ("Image8", "loaded: stone"),
    "catapult-tomato": ("Image9", "loaded: tomato"),
    "catapult-egg": ("Image10", "loaded: egg"),
    "catapult-thrown": ("Image2", "arm thrown up"),
    "catapult-broken": ("Image20", "catapult destroyed"),
    "stone": ("Image16, Image11", "stone"),
    "tomato": ("Image17, Image12", "tomato"),
    "egg": ("Image18, Image13", "egg"),
    "cartridge": ("Image15, Image14", "cartridge"),
    "robot": ("Image1", "robot, undamaged"),
    "robot-damage-1": ("Image3", "damage 1: cracks"),
    "robot-damage-2": ("Image4", "damage 2"),
    "robot-damage-3": ("Image5", "damage 3"),
    "robot-damage-4": ("Image6", "damage 4: torn, bent"),
    "robot-wreck": ("Image19", "robot wrecked"),
}


def font(name: str, size: int) -> ImageFont.FreeTypeFont:
    return ImageFont.truetype(str(FONTS / name), size)


TITLE = font("LiberationSans-Bold.ttf", 26)
NAME = font("LiberationSans-Bold.ttf", 14)
TEXT = font("LiberationSans-Regular.ttf", 14)
SMALL = font("LiberationSans-Regular.ttf", 12)


class Cell:
    """One picture with its three caption lines under it."""

    def __init__(self, picture: Image.Image, lines):
        self.picture = picture
        self.lines = lines  # (text, font, colour)
        probe = ImageDraw.Draw(Image.new("RGB", (1, 1)))
        text_width = max(probe.textlength(text, font=f) for text, f, _ in lines)
        self.width = max(CELL_MIN_WIDTH, picture.width, int(text_width) + 4)
        self.line_height = 18
        self.height = picture.height + 6 + self.line_height * len(lines)

    def draw(self, sheet: Image.Image, x: int, y: int, row_picture_height: int) -> None:
        # Pictures stand on a common baseline, as on a shelf, so sizes compare at a glance.
        px = x + (self.width - self.picture.width) // 2
        py = y + row_picture_height - self.picture.height
        sheet.paste(self.picture, (px, py), self.picture if self.picture.mode == "RGBA" else None)
        pen = ImageDraw.Draw(sheet)
        ty = y + row_picture_height + 6
        for text, f, colour in self.lines:
            tw = pen.textlength(text, font=f)
            pen.text((x + (self.width - tw) / 2, ty), text, font=f, fill=colour)
            ty += self.line_height


def lab_cell(name: str, tables, control: str = "") -> Cell:
    """An animal (or the barrel) with its control and name, or a mutant with its name and the
    animals that make it."""
    lab = tables["lab"]
    spoken = tables["spoken"][lab["form"]]["controls"]
    width, height = pictures.LAB[name]
    size = f"{name}.jpg {width}×{height}"
    mutation = next((m for m in lab["mutations"] if m["picture"] == f"lab/{name}.jpg"), None)
    if mutation:
        # A mutant is only seen stretched over the result view: shown as that view draws it.
        view_w, view_h = pictures.row("lab", name).view_box()
        picture = Image.open(ASSETS / "lab" / f"{name}@{view_w}x{view_h}.jpg").convert("RGB")
        size += f", seen at {view_w}×{view_h}"
        made_of = " + ".join(spoken[lab["animals"][animal - 1]] for animal in mutation["animals"])
        lines = [(mutation["name"], NAME, INK), (made_of, TEXT, INK)]
    else:
        picture = Image.open(ASSETS / "lab" / f"{name}@2x.jpg").convert("RGB")
        lines = [(control, NAME, INK), (spoken.get(control, name), TEXT, INK)]
    return Cell(picture, lines + [(size, SMALL, GREY_INK)])


def battle_cell(name: str) -> Cell:
    controls, caption = BATTLE_CAPTIONS[name]
    width, height = pictures.BATTLE[name]
    picture = Image.open(ASSETS / "battle" / f"{name}@2x.gif").convert("RGBA")
    return Cell(picture, [(controls, NAME, INK), (caption, TEXT, INK),
                          (f"{name}.gif {width}×{height}", SMALL, GREY_INK)])


def icon_cells():
    # The icon as the program carries it: the 256-colour 32 px picture, doubled pixel
    # for pixel, and the large rendering for comparison.
    small = Image.open(ASSETS / "icon" / "zorgaly-32-256c.png").convert("RGBA")
    small = small.resize((64, 64), Image.Resampling.NEAREST)
    large = Image.open(ASSETS / "icon" / "zorgaly-128.png").convert("RGBA")
    return [
        Cell(small, [("Form1 icon", NAME, INK), ("32×32, 256 colours", TEXT, INK),
                     ("zorgaly-32-256c.png", SMALL, GREY_INK)]),
        Cell(large, [("icon, large", NAME, INK), ("128×128", TEXT, INK),
                     ("zorgaly-128.png", SMALL, GREY_INK)]),
    ]


def rows_of(*sections):
    """Cells in rows that fit the sheet's width; each section starts a new row."""
    rows = []
    for cells in sections:
        rows += section_rows(cells)
    return rows


def section_rows(cells):
    rows, row, used = [], [], 0
    for cell in cells:
        needed = cell.width + (GAP if row else 0)
        if row and used + needed > SHEET_WIDTH - 2 * MARGIN:
            rows.append(row)
            row, used = [], 0
            needed = cell.width
        row.append(cell)
        used += needed
    if row:
        rows.append(row)
    return rows


def group_height(rows) -> int:
    return 40 + sum(max(c.height for c in row) + GAP for row in rows)


def draw_group(sheet: Image.Image, y: int, title: str, rows) -> int:
    pen = ImageDraw.Draw(sheet)
    pen.text((MARGIN, y), title, font=TITLE, fill=INK)
    pen.line((MARGIN, y + 32, SHEET_WIDTH - MARGIN, y + 32), fill=GREY_INK, width=1)
    y += 40
    for row in rows:
        picture_height = max(c.picture.height for c in row)
        x = MARGIN
        for cell in row:
            cell.draw(sheet, x, y, picture_height)
            x += cell.width + GAP
        y += max(c.height for c in row) + GAP
    return y


def game_tables(tool: str):
    return json.loads(subprocess.run([tool], check=True, capture_output=True).stdout)


def main(tool: str, out: Path) -> None:
    tables = game_tables(tool)
    lab = list(pictures.LAB)
    mutant_pictures = {m["picture"] for m in tables["lab"]["mutations"]}
    animals = [n for n in lab if f"lab/{n}.jpg" not in mutant_pictures]
    mutants = [n for n in lab if n not in animals]
    controls = tables["lab"]["animals"] + [tables["lab"]["container"]]
    battle = list(pictures.BATTLE)
    catapult = [n for n in battle if n.startswith("catapult")]
    robot = [n for n in battle if n.startswith("robot")]
    ammunition = [n for n in battle if n not in catapult and n not in robot]
    groups = [
        # The animals and the barrel stand in the picture table in the order of their controls.
        ("Лаборатория (Form2): JPEG, shown at 2×",
         rows_of([lab_cell(n, tables, c) for n, c in zip(animals, controls)],
                 [lab_cell(n, tables) for n in mutants])),
        ("Битва (Form3): GIF with one transparent colour, shown at 2×",
         rows_of([battle_cell(n) for n in catapult], [battle_cell(n) for n in ammunition],
                 [battle_cell(n) for n in robot])),
        ("Значок / icon", rows_of(icon_cells())),
    ]
    height = MARGIN + sum(group_height(rows) + 12 for _, rows in groups) + MARGIN
    sheet = Image.new("RGB", (SHEET_WIDTH, height), WINDOW)
    y = MARGIN
    for title, rows in groups:
        y = draw_group(sheet, y, title, rows) + 12
    out.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(out, optimize=True)
    print(f"{out}: {sheet.width} x {sheet.height}")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1], Path(sys.argv[2]) if len(sys.argv) > 2 else DEFAULT_OUT)
