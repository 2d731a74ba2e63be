#!/usr/bin/python3
"""Renders the SVG drawings under assets/src/ to the pictures the game embeds.

    /usr/bin/python3 assets/render.py            # every picture
    /usr/bin/python3 assets/render.py cow tiger  # just these

Needs rsvg-convert (librsvg2-bin) and Pillow (python3-pil). The rendered files
are committed, so building the game needs neither.

Each picture is made at its natural size and at twice that size (name@2x.ext),
which the Qt host uses on HiDPI screens. A drawing that does not exist yet is
rendered as a flat placeholder of the right size and format, so the game always
builds.
"""
import io
import subprocess
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
import pictures  # noqa: E402

ASSETS = Path(__file__).resolve().parent
SRC = ASSETS / "src"


def rasterize(svg: Path, width: int, height: int) -> Image.Image:
    png = subprocess.run(
        ["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png", str(svg)],
        check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def placeholder(width: int, height: int) -> Image.Image:
    img = Image.new("RGBA", (width, height), (150, 150, 150, 255))
    return img


def drawing(group: str, name: str, width: int, height: int) -> Image.Image:
    svg = SRC / group / f"{name}.svg"
    if svg.exists():
        return rasterize(svg, width, height)
    return placeholder(width, height)


def flatten(img: Image.Image, background) -> Image.Image:
    base = Image.new("RGBA", img.size, background + (255,))
    base.alpha_composite(img)
    return base.convert("RGB")


def save_jpeg(img: Image.Image, path: Path) -> None:
    flatten(img, pictures.LAB_BACKGROUND).save(
        path, "JPEG", quality=92, subsampling=0, optimize=True)


def save_gif(img: Image.Image, path: Path, flying: bool = False) -> None:
    """One transparent colour: pixels less than half covered become transparent,
    the rest are blended onto the battle's background so edges don't halo; a picture
    that flies over others keeps its edge pixels in their own colour instead."""
    mask = img.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    solid = img.convert("RGB") if flying else flatten(img, pictures.BATTLE_BACKGROUND)
    indexed = solid.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = indexed.getpalette()[: 255 * 3]
    palette += [255, 0, 255]  # index 255: the transparent colour
    indexed.putpalette(palette)
    pixels = indexed.load()
    alpha = mask.load()
    for y in range(img.height):
        for x in range(img.width):
            if alpha[x, y] == 0:
                pixels[x, y] = 255
    indexed.save(path, "GIF", transparency=255, optimize=False)


def render_lab(name: str) -> None:
    width, height = pictures.LAB[name]
    out = ASSETS / "lab"
    out.mkdir(exist_ok=True)
    for scale, suffix in ((1, ""), (2, "@2x")):
        save_jpeg(drawing("lab", name, width * scale, height * scale), out / f"{name}{suffix}.jpg")


def render_battle(name: str) -> None:
    width, height = pictures.BATTLE[name]
    out = ASSETS / "battle"
    out.mkdir(exist_ok=True)
    for scale, suffix in ((1, ""), (2, "@2x")):
        save_gif(drawing("battle", name, width * scale, height * scale), out / f"{name}{suffix}.gif",
                 flying=name in pictures.FLYING)


def render_icon() -> None:
    out = ASSETS / "icon"
    out.mkdir(exist_ok=True)
    sizes = {}
    for size in pictures.ICON_SIZES:
        img = drawing("icon", "zorgaly", size, size)
        sizes[size] = img
        img.save(out / f"zorgaly-{size}.png")
    # The program's own icon: 32 x 32 in 256 colours.
    icon256 = sizes[32].quantize(colors=255, method=Image.Quantize.FASTOCTREE)
    icon256.save(out / "zorgaly-32-256c.png", transparency=None)
    # Pillow only writes sizes not above the picture it saves from.
    sizes[256].save(out / "zorgaly.ico", sizes=[(16, 16), (32, 32), (48, 48), (256, 256)])
    svg = SRC / "icon" / "zorgaly.svg"
    if svg.exists():
        (out / "zorgaly.svg").write_bytes(svg.read_bytes())


def main(names) -> None:
    wanted = set(names)
    for name in pictures.LAB:
        if not wanted or name in wanted:
            render_lab(name)
    for name in pictures.BATTLE:
        if not wanted or name in wanted:
            render_battle(name)
    if not wanted or "icon" in wanted or "zorgaly" in wanted:
        render_icon()


if __name__ == "__main__":
    main(sys.argv[1:])
