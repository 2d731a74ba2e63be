#!/usr/bin/python3
"""The real game on two monitors of different scales, 1 and 2, as a desktop that scales each
display on its own tells Qt (QT_SCREEN_SCALE_FACTORS): every screen of the game moved from one
monitor to the other with `xdotool windowmove`, both ways, takes its designed size at the new
scale, with its controls at their places (the buttons are clicked there) and its pictures
drawn from the copy made for that scale. The exit status is 0 when every check passed, 1 when
one failed, and 77 (skipped) when the machine lacks Xorg's dummy driver or the X tools.

    screens.py --game build/app/zorgaly --assets assets --artifacts DIR
"""

import contextlib
import os
import sys

from e2e import (BATTLE, BATTLE_CATAPULT, BATTLE_GROUND_TOP, FORM1, FORM2, FORM3, LAB,
                 LAB_MAIN_MENU, LAB_TURTLE, MAIN_MENU, MENU_BATTLE, MENU_LAB, SAME_NATURAL, SKIPPED, Story,
                 missing, story_arguments)
from harness import counted

try:
    from PIL import Image
    from pixels import Box, on_colour, px, rmse
    from xsession import Game, Desktop, SkipSession, Timeout, TwoMonitorServer, wait_until
except ImportError as error:
    missing.append(str(error))

LEFT, RIGHT = "LEFT", "RIGHT"
MONITORS = ((LEFT, 1280, 1024), (RIGHT, 2048, 1024))
SCALES = {LEFT: 1, RIGHT: 2}
# Where a move puts a window's top-left corner: far enough into the monitor that the window's
# centre, which decides its screen, lies there at either size.
PLACES = {LEFT: (60, 60), RIGHT: (1280 + 60, 60)}


class Screens(Story):
    def __init__(self, *args):
        super().__init__(*args)
        self.sizes = []  # (window, how, width, height) in device pixels, for the report

    def sized(self, window, name, design, monitor, how):
        """Waits for the window to take its designed size at the monitor's scale; its box."""
        expected = tuple(px(t) * SCALES[monitor] for t in design["client"])
        try:
            wait_until(lambda: self.desktop.geometry(window)[2:] == expected, 5, f"{name} at {expected}")
        except Timeout:
            pass
        x, y, width, height = self.desktop.geometry(window)
        self.sizes.append((name, how, width, height))
        self.check((width, height) == expected,
                   f"{name} {how}: {width} x {height} device pixels, designed {expected[0]} x {expected[1]}")
        return Box(x, y, width, height)

    def moved(self, window, name, design, monitor):
        self.desktop.xdotool("windowmove", window, *PLACES[monitor])
        return self.sized(window, name, design, monitor, f"moved to {monitor} (scale {SCALES[monitor]})")

    def both_ways(self, window, name, design, monitors, look, shot):
        """The window moved to each monitor in turn, its picture looked at and saved there; its
        box on the last one."""
        for monitor in monitors:
            screen = self.moved(window, name, design, monitor)
            look(screen, SCALES[monitor])
            self.save(f"{shot}-scale-{SCALES[monitor]}.png", screen)
        return screen

    def picture(self, screen, box, picture, scale, name, rows=None):
        """Whether the control's place at this scale shows the picture's copy for that scale
        (its first `rows` rows, in logical pixels, where something lies over the rest)."""
        copy = picture if scale == 1 else picture.replace(".", "@2x.", 1)
        expected = on_colour(self.asset(copy))
        height = (rows or expected.height // scale) * scale
        expected = expected.crop((0, 0, expected.width, height))
        place = Box(box.left * scale, box.top * scale, expected.width, height)
        shown, seen = self.wait_for_look(screen, place, lambda r: rmse(r, expected) < SAME_NATURAL,
                                         f"{name} drawn from {copy}")
        note = ""
        if scale > 1:
            # What the ordinary copy enlarged would look like: far off, so the match is the sharp copy.
            ordinary = on_colour(self.asset(picture))
            enlarged = ordinary.resize((ordinary.width * scale, ordinary.height * scale), Image.BILINEAR)
            enlarged = enlarged.crop((0, 0, expected.width, height))
            note = f", the ordinary copy enlarged {rmse(seen, enlarged):.1f}"
        self.check(shown, f"{name} at scale {scale}: drawn from {copy} at its place "
                          f"(RMSE {rmse(seen, expected):.1f}{note}; limit {SAME_NATURAL})")

    def turtle(self, lab, scale):
        self.picture(lab, LAB_TURTLE, "lab/turtle.jpg", scale, "lab: the turtle")

    def catapult(self, battle, scale):
        # The ground line crosses the catapult's lower edge: only the rows above it.
        self.picture(battle, BATTLE_CATAPULT, "battle/catapult-empty.gif", scale, "battle: the catapult",
                     rows=BATTLE_GROUND_TOP - BATTLE_CATAPULT.top - 1)

    def run(self):
        pid, alive = self.game.pid, self.game.alive
        menu_window = self.desktop.wait_for_window(pid, MAIN_MENU, alive=alive)
        self.sized(menu_window, "main menu", FORM1, LEFT, "opened on LEFT")
        menu = self.moved(menu_window, "main menu", FORM1, RIGHT)
        self.save("screens-1-menu-scale-2.png", menu)
        # Its buttons are where the design puts them at this scale: the lab's opens the lab,
        # on the main menu's screen.
        self.click(menu, MENU_LAB.scaled(2))
        lab_window = self.desktop.wait_for_window(pid, LAB, alive=alive)
        lab = self.sized(lab_window, "lab", FORM2, RIGHT, "opened on RIGHT")
        self.turtle(lab, 2)
        lab = self.both_ways(lab_window, "lab", FORM2, (LEFT, RIGHT), self.turtle, "screens-2-lab")
        self.click(lab, LAB_MAIN_MENU.scaled(2))

        self.desktop.wait_for_window(pid, MAIN_MENU, alive=alive)
        menu = self.moved(menu_window, "main menu", FORM1, LEFT)
        self.click(menu, MENU_BATTLE)
        battle_window = self.desktop.wait_for_window(pid, BATTLE, alive=alive)
        battle = self.sized(battle_window, "battle", FORM3, LEFT, "opened on LEFT")
        self.catapult(battle, 1)
        battle = self.both_ways(battle_window, "battle", FORM3, (RIGHT, LEFT), self.catapult, "screens-3-battle")
        self.end_game(battle, what="\"Выход\" at its place ends the game")


def main():
    args = story_arguments(__doc__)
    if not args:
        return SKIPPED
    try:
        server = TwoMonitorServer(MONITORS, log_path=os.path.join(args.artifacts, "screens-xorg.log"))
    except SkipSession as why:
        print(f"skipped: {why}")
        return SKIPPED
    with contextlib.ExitStack() as teardown:
        teardown.callback(server.stop)
        print(f"     X display {server.display}, monitors {server.monitors}, scales {SCALES}")
        game = Game(args.game, server.display, log_path=os.path.join(args.artifacts, "screens-game.log"),
                    scales=SCALES)
        teardown.callback(game.stop)
        story = Screens(Desktop(server.display), game, args.assets, args.artifacts)
        with counted(story, "the story", lambda: story.save("screens-failure.png")):
            story.run()
    return story.exit_status(*(f"{name:9} {how:28} {width:4} x {height}" for name, how, width, height in story.sizes))


if __name__ == "__main__":
    sys.exit(main())
