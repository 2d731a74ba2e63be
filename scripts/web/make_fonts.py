#!/usr/bin/env python3
"""The site's faces: make_fonts.py FACES_SOURCE SITE

The designs name Windows faces ("MS Sans Serif", "Comic Sans MS", "Times New Roman"); the Qt
host draws Debian faces in their place, from its table in FACES_SOURCE (hosts/qt/fonts.cpp).
The page does the same from the same table: for each Debian face, its regular and bold files
(found by fontconfig) become WOFF2 files in SITE/fonts/ holding only the Latin and Cyrillic
letters, and SITE/fonts.css gives each designed name its face with @font-face rules."""
import io
import os
import re
import subprocess
import sys

from fontTools import subset

# Latin with its supplements and extensions, Cyrillic, the general punctuation (dashes, quotes,
# the ellipsis), the euro, the numero sign and the trade mark.
UNICODE_RANGE = "U+0000-024F, U+0400-052F, U+2000-206F, U+20AC, U+2116, U+2122"
WEIGHTS = {"regular": (400, 80), "bold": (700, 200)}  # CSS weight, fontconfig weight

# A row of the Qt host's table: FaceSubstitute{"designed", "Debian face", QFont::Hint}.
ROW = re.compile(r'FaceSubstitute\{"([^"]*)",\s*"([^"]+)",\s*QFont::(\w+)\}')


def faces_of(source):
    """The designed names and the faces standing in for them, in the table's order."""
    with open(source, encoding="utf-8") as f:
        rows = ROW.findall(f.read())
    if not rows:
        sys.exit(f"make_fonts.py: no FaceSubstitute rows in {source}: its table of faces moved or changed form")
    # The empty name is the default font, which the page names by its first designed face.
    return [(designed, debian) for designed, debian, _hint in rows if designed]


def font_file(family, weight):
    """The file of the family at exactly this fontconfig weight; fontconfig's best match
    would rather hand back another face than none."""
    found = subprocess.run(["fc-match", "-f", "%{family[0]}\n%{weight}\n%{file}", f"{family}:weight={weight}"],
                           check=True, capture_output=True, text=True).stdout.split("\n")
    if len(found) != 3 or found[0] != family or found[1] != str(weight):
        sys.exit(f"make_fonts.py: no {family} of weight {weight} on this machine "
                 f"(fontconfig offers {found[0]}, weight {found[1] if len(found) > 1 else '?'}): "
                 "scripts/install-deps.sh installs the faces")
    return found[2]


def subset_to_woff2(source, target):
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False  # browsers draw these outlines unhinted
    options.name_IDs = ["*"]  # the faces' licences and names travel with them
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # FontForge's own time stamps, which no browser reads
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes(UNICODE_RANGE))
    subsetter.subset(font)
    data = io.BytesIO()
    subset.save_font(font, data, options)
    with open(target + ".tmp", "wb") as f:
        f.write(data.getvalue())
    os.replace(target + ".tmp", target)


def unicodes(ranges):
    codes = []
    for part in ranges.split(","):
        first, _, last = part.strip().removeprefix("U+").partition("-")
        codes.extend(range(int(first, 16), int(last or first, 16) + 1))
    return codes


def file_name(family, weight_name):
    return f"{family.replace(' ', '')}-{weight_name.capitalize()}.woff2"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    source, site = sys.argv[1], sys.argv[2]
    fonts = os.path.join(site, "fonts")
    os.makedirs(fonts, exist_ok=True)
    faces = faces_of(source)

    made = set()
    rules = []
    for designed, debian in faces:
        for weight_name, (css_weight, fc_weight) in WEIGHTS.items():
            name = file_name(debian, weight_name)
            if name not in made:
                subset_to_woff2(font_file(debian, fc_weight), os.path.join(fonts, name))
                made.add(name)
            rules.append(f'@font-face {{\n  font-family: "{designed}";\n  src: url("fonts/{name}") format("woff2");\n'
                         f"  font-weight: {css_weight};\n  font-style: normal;\n"
                         # The text shows at once in a fallback face and takes the right one
                         # when it comes, rather than staying blank until then.
                         f"  font-display: swap;\n  unicode-range: {UNICODE_RANGE};\n}}\n")
    for stale in set(os.listdir(fonts)) - made:
        os.remove(os.path.join(fonts, stale))

    header = ("/* The designs' faces and the Debian faces the site carries for them, as the desktop's\n"
              "   Qt host maps them (made by scripts/web/make_fonts.py from its table). */\n")
    css = header + "\n".join(rules)
    with open(os.path.join(site, "fonts.css.tmp"), "w", encoding="utf-8") as f:
        f.write(css)
    os.replace(os.path.join(site, "fonts.css.tmp"), os.path.join(site, "fonts.css"))


if __name__ == "__main__":
    main()
