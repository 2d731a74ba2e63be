"""Every picture of the game, read from pictures.csv: its file, its pixel size, the copies made
of its drawing, and whether it flies.

Shared by render.py (which makes the files) and by anyone who needs the list; the table itself
is the one place the names and sizes are written (the build and the picture test read it too).
"""
import csv
import re
from pathlib import Path

TABLE = Path(__file__).resolve().parent / "pictures.csv"

# Background the lab's JPEG pictures are painted on: the lab window's colour.
LAB_BACKGROUND = (212, 208, 200)
# Colour that the battle's GIF edges are blended against before the alpha is
# cut to one transparent colour: the battle window's colour.
BATTLE_BACKGROUND = (212, 208, 200)


class Picture:
    """One row of the table."""

    def __init__(self, row):
        self.file = row["picture"]                 # "lab/turtle.jpg"
        self.group, base = self.file.split("/")    # "lab", "turtle.jpg"
        self.name, self.extension = base.rsplit(".", 1)
        self.use = row["use"]
        # A file of several images lists them in the width column and has no height.
        several = row["height"] == "-" and row["width"] != "-"
        self.images = row["width"].split() if several else []
        self.size = None if row["width"] == "-" or several else (int(row["width"]), int(row["height"]))
        self.copies = [] if row["copies"] == "-" else row["copies"].split()
        self.flies = row["flies"] == "yes"

    def copy_size(self, copy):
        """The pixel size of a copy: "@2x" doubles, "@209x217" is that box, "@209x217@2x" twice it."""
        box = re.fullmatch(r"(?:@(\d+)x(\d+))?(@2x)?", copy)
        if not box or not copy:
            raise ValueError(f"pictures.csv: {self.file} has a copy {copy!r} of no known size")
        width, height = (int(box[1]), int(box[2])) if box[1] else self.size
        scale = 2 if box[3] else 1
        return width * scale, height * scale

    def image_file(self, image):
        """The picture an image of a file of several is made from: "16" of icon/zorgaly.ico is
        icon/zorgaly-16.png."""
        return f"{self.group}/{self.name}-{image}.png"

    def image_size(self, image):
        """An image's width and height in pixels: "32-256c" is 32 x 32."""
        size = re.fullmatch(r"(\d+)(-256c)?", image)
        if not size:
            raise ValueError(f"pictures.csv: {self.file} has an image {image!r} of no known size")
        return int(size[1])

    def image_colours(self, image):
        """How many colours an image has: 256 for "32-256c", None for true colour."""
        return 256 if image.endswith("-256c") else None

    def view_box(self):
        """The box the drawing is made for when a stretching view shows it, if any."""
        for copy in self.copies:
            if re.fullmatch(r"@\d+x\d+", copy):
                return self.copy_size(copy)
        return None


def read():
    with TABLE.open(encoding="utf-8") as table:
        lines = [line for line in table if not line.startswith("#")]
    return [Picture(row) for row in csv.DictReader(lines)]


PICTURES = read()
# name: (width, height), for the lab's and the battle's pictures
LAB = {p.name: p.size for p in PICTURES if p.group == "lab"}
BATTLE = {p.name: p.size for p in PICTURES if p.group == "battle"}
FLYING = {p.name for p in PICTURES if p.flies}
# The desktop's icon sizes: one PNG of the one icon drawing at each.
ICON_SIZES = tuple(p.size[0] for p in PICTURES if p.group == "icon" and p.use == "desktop" and p.size)
# The program file's icon on Windows, with its images.
PROGRAM_ICON = next(p for p in PICTURES if p.use == "windows" and p.images)


def row(group, name):
    return next(p for p in PICTURES if p.group == group and p.name == name)
