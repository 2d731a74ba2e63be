#!/usr/bin/python3
"""Every picture of the README and docs/ made again from the game itself, by one command:

    scripts/pictures.py [--build build] [--only NAME...]      writes them into docs/
    scripts/pictures.py --check DIR [--build build]           renders the ones made here into DIR
                                                              and compares them with docs/

What the offscreen Qt host can draw on any machine: the three screens at 1x and 2x
(docs/screens/{,hidpi-}{main-menu,lab,battle}.png), the robot's damage stages cut from one
battle (docs/screens/{,hidpi-}battle-stages.png), every mutant from the lab's real result view
(docs/mutants.png, assets/mutant_sheet.py) and the artwork's contact sheet (docs/artwork.png,
assets/contact_sheet.py). The screens on Wayland (docs/screens/wayland-*.png) come from the
Wayland test's shots on a headless weston where weston is installed; the screens under Wine
(docs/screens/windows-*.png) from a Windows build's real-window test, given as
--windows-build DIR (scripts/windows.sh makes one); without them those are left as they are.

--check fails (status 1) where a committed picture no longer shows what the game draws: its
size differs, or its colours lie farther from the fresh one than the font rasteriser's and the
JPEG decoder's own variation (RMSE over 0..255, LIMIT). tests/CMakeLists.txt runs it as
docs/pictures. Needs Pillow (python3-pil).
"""

import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

ROOT = Path(__file__).resolve().parent.parent
SCREENS = ROOT / "docs" / "screens"
# A picture drawn again on the same fonts and decoders lies at 0; one stone a tick off, a
# stage's picture missing or a caption changed lies far above this.
LIMIT = 2.0
# The robot's side of the battle: a panel of the damage stages' sheet, in logical pixels.
ROBOT_SIDE = (250, 0, 236, 200)


class Game:
    """The built tools, and the game's tables as zorgaly-tables prints them."""

    def __init__(self, build):
        self.screenshot = str(build / "tools" / "screenshot" / "zorgaly-screenshot")
        self.tables_tool = str(build / "tools" / "tables" / "zorgaly-tables")
        self.tables = json.loads(subprocess.run([self.tables_tool], check=True, capture_output=True).stdout)

    def shoot(self, out, form, steps, scale=1):
        """Runs the screenshot tool; the final grab is `out`, `shoot` steps write more."""
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        env.pop("QT_SCALE_FACTOR", None)
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        subprocess.run([self.screenshot, str(out), form, *steps], check=True, env=env, capture_output=True)

    # --- the steps that lead to each screen, by the controls' roles ---------------------------

    def control(self, part, role):
        return f"{self.tables[part]['form']}.{self.tables[part][role]}"

    def lab_steps(self, animals):
        lab = self.tables["lab"]
        steps = ["click", self.control("menu", "lab_button")]
        for animal in animals:
            steps += ["drag", f"{lab['form']}.{lab['animals'][animal - 1]}", self.control("lab", "container")]
        return steps + ["click", self.control("lab", "mutate_button")]

    def battle_round(self):
        """A stone that hits (the draw decides), then the robot's turn with a shot that misses:
        the robot loses one stone's damage, the player nothing. Each flight runs to its end."""
        stone, miss = self.tables["stone"], self.tables["enemy_miss"]
        form = self.tables["battle"]["form"]
        flying, bullet = f"{form}.{stone['picture']}", f"{form}.{miss['picture']}"
        return (self.load_and_fire() + ["until", flying, "shown", "until", flying, "hidden",
                                        "draw", "0.1", "click", self.control("battle", "enemy_turn_button"),
                                        "until", bullet, "shown", "until", bullet, "hidden"])

    def load_and_fire(self):
        form = self.tables["battle"]["form"]
        stone = self.tables["stone"]
        return ["drag", f"{form}.{stone['icon']}", self.control("battle", "empty_catapult"),
                "draw", "0.5", "click", f"{form}.{stone['fire_button']}"]

    def stage_lives(self):
        """The rounds of stone hits before each panel: none for the robot unharmed, then as many
        as take its life first below each stage's top edge."""
        start, damage = self.tables["battle"]["enemy_life_start"], self.tables["stone"]["damage"]
        # Five pictures, each for a fifth of the start (battle/damage_stages.h); the top edges of
        # the four stages lie one to four fifths below the start.
        band = start / 5
        return [0] + [math.floor(k * band / damage) + 1 for k in range(1, 5)]


def screens(game, out, scale):
    """The three screens as a player meets them: the menu; the lab with Ёжазавр made (turtle,
    tiger and hedgehog); the battle at the second damage stage with a stone leaving the
    catapult."""
    prefix = "hidpi-" if scale == 2 else ""
    menu = game.tables["menu"]["form"]
    game.shoot(out / f"{prefix}main-menu.png", menu, [], scale)
    game.shoot(out / f"{prefix}lab.png", game.tables["lab"]["form"], game.lab_steps([1, 3, 5]), scale)
    rounds = game.stage_lives()[2]
    form = game.tables["battle"]["form"]
    flying = f"{form}.{game.tables['stone']['picture']}"
    steps = ["click", game.control("menu", "battle_button")]
    for _ in range(rounds):
        steps += game.battle_round()
    steps += game.load_and_fire() + ["until", flying, "shown"]
    game.shoot(out / f"{prefix}battle.png", form, steps, scale)


def battle_stages(game, out, scale):
    """The robot at every damage stage, each as the robot's shot leaves the cannon, cut side by
    side from one battle's screens."""
    prefix = "hidpi-" if scale == 2 else ""
    form = game.tables["battle"]["form"]
    bullet = f"{form}.{game.tables['enemy_miss']['picture']}"
    with tempfile.TemporaryDirectory() as tmp:
        steps, played, shots = ["click", game.control("menu", "battle_button")], 0, []
        for rounds in game.stage_lives():
            for _ in range(rounds - played):
                steps += game.battle_round()
            played = rounds
            shot = Path(tmp) / f"stage-{len(shots)}.png"
            steps += ["draw", "0.1", "click", game.control("battle", "enemy_turn_button"), "until", bullet, "shown",
                      "shoot", str(shot), form, "until", bullet, "hidden"]
            shots.append(shot)
        game.shoot(Path(tmp) / "end.png", form, steps, scale)
        x, y, w, h = (v * scale for v in ROBOT_SIDE)
        sheet = Image.new("RGB", (w * len(shots), h))
        for i, shot in enumerate(shots):
            sheet.paste(Image.open(shot).convert("RGB").crop((x, y, x + w, y + h)), (i * w, 0))
    sheet.save(out / f"{prefix}battle-stages.png", optimize=True)


def mutants(game, out):
    run([sys.executable, str(ROOT / "assets" / "mutant_sheet.py"), game.screenshot, str(out / "mutants.png")])


def artwork(game, out):
    run([sys.executable, str(ROOT / "assets" / "contact_sheet.py"), game.tables_tool, str(out / "artwork.png")])


def wayland(build, out):
    """The Wayland test's shots of the three screens, where weston is installed."""
    if not shutil.which("weston"):
        print("wayland: no weston here; docs/screens/wayland-*.png left as they are")
        return
    run(["ctest", "--test-dir", str(build), "-R", "^wayland/session$", "--output-on-failure"])
    for name in ("main-menu", "lab", "battle"):
        shutil.copy(build / "tests" / "wayland" / "artifacts" / f"{name}.png", out / f"wayland-{name}.png")


def windows(windows_build, out):
    """The screens under Wine, from a Windows build's real-window test."""
    if not windows_build:
        print("windows: no --windows-build; docs/screens/windows-*.png left as they are")
        return
    run(["ctest", "--test-dir", str(windows_build), "-R", "^windows/real-window$", "--output-on-failure"])
    shots = Path(windows_build) / "tests" / "windows" / "real-window"
    for shot, name in (("01-main-menu.png", "main-menu"), ("03-lab-mutant.png", "lab"),
                       ("04-battle-start.png", "battle")):
        shutil.copy(shots / shot, out / f"windows-{name}.png")


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    sys.stdout.write(result.stdout)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        raise SystemExit(f"{command[0]}: exit status {result.returncode}")


# name: (what makes it, the files it writes, under docs/)
OFFSCREEN = {
    "screens": (lambda game, out: screens(game, out, 1), ["screens/main-menu.png", "screens/lab.png",
                                                          "screens/battle.png"]),
    "hidpi-screens": (lambda game, out: screens(game, out, 2), ["screens/hidpi-main-menu.png",
                                                                "screens/hidpi-lab.png", "screens/hidpi-battle.png"]),
    "battle-stages": (lambda game, out: battle_stages(game, out, 1), ["screens/battle-stages.png"]),
    "hidpi-battle-stages": (lambda game, out: battle_stages(game, out, 2), ["screens/hidpi-battle-stages.png"]),
    "mutants": (mutants, ["mutants.png"]),
    "artwork": (artwork, ["artwork.png"]),
}


def distance(a, b):
    """RMSE over 0..255 of two pictures of one size."""
    return math.sqrt(sum(value ** 2 for value in ImageStat.Stat(ImageChops.difference(a, b)).rms) / 3)


def compared(fresh, file):
    """How far docs/FILE lies from the fresh one: None where it is missing or of another size."""
    committed = ROOT / "docs" / file
    if not committed.exists():
        return None
    old, new = Image.open(committed).convert("RGB"), Image.open(fresh / file).convert("RGB")
    return distance(old, new) if old.size == new.size else None


def render(game, names, fresh):
    for name in names:
        make, files = OFFSCREEN[name]
        folder = fresh / Path(files[0]).parent
        folder.mkdir(parents=True, exist_ok=True)
        make(game, folder)


def check(game, fresh, names):
    render(game, names, fresh)
    failures = 0
    for file in (file for name in names for file in OFFSCREEN[name][1]):
        off = compared(fresh, file)
        passed = off is not None and off <= LIMIT
        failures += not passed
        seen = "missing or of another size" if off is None else f"RMSE {off:.2f} from what the game draws now"
        print(f"{'ok  ' if passed else 'FAIL'} docs/{file}: {seen} (limit {LIMIT})"
              f"{'' if passed else f'; the fresh one is {fresh / file}; scripts/pictures.py makes them again'}")
    return 1 if failures else 0


def write(game, names):
    """Renders into a folder of its own and replaces only the pictures whose pixels changed:
    a PNG written again with the same pixels would still be a change for git."""
    with tempfile.TemporaryDirectory() as tmp:
        fresh = Path(tmp)
        render(game, names, fresh)
        for file in (file for name in names for file in OFFSCREEN[name][1]):
            if compared(fresh, file) == 0:
                print(f"docs/{file}: unchanged")
            else:
                shutil.copy(fresh / file, ROOT / "docs" / file)
                print(f"docs/{file}: made again")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"), type=Path)
    parser.add_argument("--only", nargs="+", choices=[*OFFSCREEN, "wayland", "windows"])
    parser.add_argument("--check", type=Path, help="render into this folder and compare with docs/")
    parser.add_argument("--windows-build", type=Path)
    args = parser.parse_args()
    game = Game(args.build.resolve())
    names = args.only or [*OFFSCREEN, "wayland", "windows"]
    offscreen = [name for name in names if name in OFFSCREEN]
    if args.check:
        return check(game, args.check.resolve(), offscreen)
    write(game, offscreen)
    if "wayland" in names:
        wayland(args.build.resolve(), SCREENS)
    if "windows" in names:
        windows(args.windows_build, SCREENS)
    return 0


if __name__ == "__main__":
    sys.exit(main())
