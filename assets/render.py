#!/usr/bin/python3
"""Renders the SVG drawings under assets/src/ to the pictures the game embeds.

    /usr/bin/python3 assets/render.py            # every picture
    /usr/bin/python3 assets/render.py cow tiger  # just these
    /usr/bin/python3 assets/render.py zorgaly.ico  # the program file's icon from the committed PNGs

Needs rsvg-convert (librsvg2-bin) and Pillow (python3-pil). The rendered files
are committed, so building the game needs neither.

Each picture is made at its natural size and as each copy pictures.csv lists for it: at twice
that size (name@2x.ext), which the Qt host uses on HiDPI screens, and for a mutant at the lab's
result view. That view stretches it: its SVG has the view's proportions, its picture squeezes it
into the natural size, and two more files (name@209x217.jpg and name@209x217@2x.jpg) hold the
view itself at 1x and 2x, from which the Qt host draws it sharp. A drawing that does not exist yet is
rendered as a flat placeholder of the right size and format, so the game always
builds.
"""
import io
import struct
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


def check_drawn_for_the_view(name: str, box) -> None:
    """A mutant's SVG is laid out in the result view's pixels and lets itself be squeezed."""
    svg = (SRC / "lab" / f"{name}.svg").read_text()
    root = svg[: svg.index(">")]
    view_w, view_h = box
    if f'viewBox="0 0 {view_w} {view_h}"' not in root or 'preserveAspectRatio="none"' not in root:
        sys.exit(f"render.py: {name}.svg must have viewBox=\"0 0 {view_w} {view_h}\" "
                 "and preserveAspectRatio=\"none\"")


def sizes_of(picture: pictures.Picture):
    """Each file of the picture: what its name adds, and its pixel size."""
    return [("", picture.size)] + [(copy, picture.copy_size(copy)) for copy in picture.copies]


def render_lab(picture: pictures.Picture) -> None:
    out = ASSETS / "lab"
    out.mkdir(exist_ok=True)
    if picture.view_box():
        check_drawn_for_the_view(picture.name, picture.view_box())
    for suffix, (w, h) in sizes_of(picture):
        save_jpeg(drawing("lab", picture.name, w, h), out / f"{picture.name}{suffix}.jpg")


def render_battle(picture: pictures.Picture) -> None:
    out = ASSETS / "battle"
    out.mkdir(exist_ok=True)
    for suffix, (w, h) in sizes_of(picture):
        save_gif(drawing("battle", picture.name, w, h), out / f"{picture.name}{suffix}.gif", flying=picture.flies)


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
    svg = SRC / "icon" / "zorgaly.svg"
    if svg.exists():
        (out / "zorgaly.svg").write_bytes(svg.read_bytes())
    save_program_icon()


def dib_256_colours(img: Image.Image) -> bytes:
    """An icon image in 256 colours as Windows reads it: the header, the palette, one byte per
    pixel and the 1-bit transparency mask, rows bottom-up. Such an image has no partial
    transparency: pixels less than half covered become transparent, the rest opaque."""
    if img.mode != "P":
        raise ValueError("the 256-colour icon must be a palette picture")
    width, height = img.size
    palette = img.getpalette()
    palette += [0] * (768 - len(palette))
    alphas = img.info.get("transparency", b"")
    if isinstance(alphas, int):
        alphas = bytes(255 if i != alphas else 0 for i in range(256))
    alpha_of = lambda index: alphas[index] if index < len(alphas) else 255  # noqa: E731
    # Where the mask is set Windows XORs the colour onto the screen, so it must be black.
    black = next((i for i in range(256) if palette[3 * i: 3 * i + 3] == [0, 0, 0]), None)
    if black is None:
        raise ValueError("the 256-colour icon needs a black palette entry for its transparent pixels")
    pixels = img.load()
    row_bytes = (width + 3) // 4 * 4
    mask_row_bytes = (width + 31) // 32 * 4
    colour_rows, mask_rows = [], []
    for y in reversed(range(height)):
        row, mask = bytearray(row_bytes), bytearray(mask_row_bytes)
        for x in range(width):
            index = pixels[x, y]
            if alpha_of(index) < 128:
                mask[x // 8] |= 0x80 >> (x % 8)
                index = black
            row[x] = index
        colour_rows.append(bytes(row))
        mask_rows.append(bytes(mask))
    bits = b"".join(colour_rows) + b"".join(mask_rows)
    # The header's height counts the colour and the mask images together.
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 8, 0, len(bits), 0, 0, 256, 0)
    colours = b"".join(bytes((palette[3 * i + 2], palette[3 * i + 1], palette[3 * i], 0))
                       for i in range(256))
    return header + colours + bits


def save_program_icon() -> None:
    """zorgaly.ico, the program file's icon: the images its row of pictures.csv lists, each the
    committed picture of that size (at 32 px the very 256-colour picture the main menu window
    shows, the desktop's icons beside it). It is put together from those pictures, so it needs
    no renderer."""
    icon = pictures.PROGRAM_ICON
    images = []  # (size, bits per pixel, image data)
    for image in icon.images:
        size, path = icon.image_size(image), ASSETS / icon.image_file(image)
        picture = Image.open(path)
        if picture.size != (size, size):
            sys.exit(f"render.py: {path.name} is {picture.width} x {picture.height}, "
                     f"not the {size} x {size} of the image {image!r} of {icon.file}")
        # An image in 256 colours goes in as a Windows bitmap, the others as PNGs in 32-bit colour.
        if icon.image_colours(image) == 256:
            images.append((size, 8, dib_256_colours(picture)))
        else:
            images.append((size, 32, path.read_bytes()))
    directory_end = 6 + 16 * len(images)
    head, data = [struct.pack("<HHH", 0, 1, len(images))], []
    offset = directory_end
    for size, bits, image in images:
        # A size of 256 is written as 0; a colour count of 0 means 256 colours or more.
        head.append(struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(image), offset))
        data.append(image)
        offset += len(image)
    (ASSETS / icon.file).write_bytes(b"".join(head + data))


def main(names) -> None:
    wanted = set(names)
    for picture in pictures.PICTURES:
        if wanted and picture.name not in wanted:
            continue
        if picture.group == "lab":
            render_lab(picture)
        elif picture.group == "battle":
            render_battle(picture)
    if not wanted or "icon" in wanted or "zorgaly" in wanted:
        render_icon()
    elif "zorgaly.ico" in wanted:
        save_program_icon()


if __name__ == "__main__":
    main(sys.argv[1:])
