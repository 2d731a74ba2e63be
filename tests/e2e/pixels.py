"""What the test expects to see: the game's own picture files as the screens draw them, and
distances between such pictures and what a screenshot shows."""

import math

from PIL import Image, ImageChops, ImageStat

# The system button face the screens are painted in.
BUTTON_FACE = (212, 208, 200)
TWIPS_PER_PIXEL = 15


def px(twips):
    """Twips to pixels, rounded half up as the host rounds."""
    return math.floor(twips / TWIPS_PER_PIXEL + 0.5)


class Box:
    """A rectangle in pixels, from a control's place and size in twips."""

    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = left, top, width, height

    @classmethod
    def of_twips(cls, left, top, width, height):
        return cls(px(left), px(top), px(width), px(height))

    def inside(self, frame):
        """This box, given relative to a frame, in the frame's parent."""
        return Box(self.left + frame.left, self.top + frame.top, self.width, self.height)

    def on_screen(self, origin):
        return Box(self.left + origin[0], self.top + origin[1], self.width, self.height)

    def shrunk(self, by):
        return Box(self.left + by, self.top + by, self.width - 2 * by, self.height - 2 * by)

    def scaled(self, factor):
        """The box in device pixels on a screen of this scale factor."""
        return Box(self.left * factor, self.top * factor, self.width * factor, self.height * factor)

    def rows(self, first, count):
        return Box(self.left, self.top + first, self.width, count)

    @property
    def centre(self):
        return (self.left + self.width // 2, self.top + self.height // 2)

    @property
    def crop(self):
        return (self.left, self.top, self.left + self.width, self.top + self.height)

    def __repr__(self):
        return f"{self.width}x{self.height}+{self.left}+{self.top}"


def rmse(a, b):
    """Root mean square difference of two equally sized RGB pictures, over all channels (0..255)."""
    if a.size != b.size:
        raise ValueError(f"sizes differ: {a.size} and {b.size}")
    rms = ImageStat.Stat(ImageChops.difference(a.convert("RGB"), b.convert("RGB"))).rms
    return math.sqrt(sum(r * r for r in rms) / len(rms))


def under_border(path):
    """A picture drawn at its box's size, as a stretching picture control with a one-pixel
    border shows it: the border covers its outer pixels."""
    picture = Image.open(path).convert("RGB")
    return picture.crop((1, 1, picture.width - 1, picture.height - 1))


def on_colour(path, colour=BUTTON_FACE):
    """A picture with a transparent colour drawn at its natural size on a window's colour."""
    picture = Image.open(path).convert("RGBA")
    ground = Image.new("RGBA", picture.size, colour + (255,))
    return Image.alpha_composite(ground, picture).convert("RGB")


def share_near(picture, colour, tolerance=8):
    """The share of the picture's pixels within tolerance of a colour in every channel."""
    pixels = list(picture.convert("RGB").getdata())
    near = sum(1 for p in pixels if all(abs(c - k) <= tolerance for c, k in zip(p, colour)))
    return near / len(pixels)


def darkest(picture):
    """The lowest brightness of any pixel, 0..255: text on a button is far darker than its face."""
    return min(picture.convert("L").getdata())
