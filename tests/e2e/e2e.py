#!/usr/bin/python3
"""The real game on a real (virtual) X display, played with the real mouse and keyboard.

One story through all three screens: the main menu and its about box, a mutation in the lab,
a loaded and fired stone in the battle with its help box, and "Выход". Every step is checked
on what the screen shows, against the game's own picture files. Screenshots are left in the
artefacts folder; the exit status is 0 when every check passed, 1 when one failed, and 77
(skipped) when the machine lacks the X tools.

    e2e.py --game build/app/zorgaly --assets assets --artifacts DIR --tables build/tools/tables/zorgaly-tables

The lab's controls, where they stand and the mutant they make come from the game's own tables
(zorgaly-tables, the command that prints them).
"""

import contextlib
import json
import os
import re
import shutil
import subprocess
import sys
import time

from harness import SKIPPED, Checks, command_line, counted, exit_status_of

missing = [tool for tool in ("Xvfb", "xdotool", "xprop") if not shutil.which(tool)]
try:
    from pixels import BUTTON_FACE, Box, darkest, on_colour, px, rmse, share_near, under_border
    from xsession import Desktop, Game, Timeout, XServer, wait_until
except ImportError as error:  # python3-pil
    missing.append(str(error))

# Window titles, as regular expressions for xdotool.
MAIN_MENU = "^Зоргалы$"
LAB = "^Создай своего мутанта$"
BATTLE = "^7350$"
MESSAGE_BOX = r"^Зоргалы \(Tyldo game\)$"

# What the designs say, in twips.
FORM1 = {"place": (1905, 1065), "client": (5865, 4500)}
FORM2 = {"place": (1545, 600), "client": (7455, 6345)}
FORM3 = {"place": (2025, 960), "client": (7290, 5415)}
MENU_LAB = Box.of_twips(240, 2520, 2295, 495)
MENU_BATTLE = Box.of_twips(2880, 2520, 2415, 495)
MENU_ABOUT = Box.of_twips(4440, 120, 1332, 372)
LAB_TURTLE = Box.of_twips(480, 720, 885, 540)
LAB_MAIN_MENU = Box.of_twips(480, 2520, 1815, 495)
BATTLE_AMMUNITION = Box.of_twips(120, 3000, 2892, 1575)
BATTLE_STONE = Box.of_twips(370, 240, 345, 390).inside(BATTLE_AMMUNITION)
BATTLE_STONES_LEFT = Box.of_twips(120, 240, 255, 255).inside(BATTLE_AMMUNITION)
BATTLE_CATAPULT = Box.of_twips(480, 1200, 1800, 1575)
BATTLE_GROUND_TOP = px(2760) - 5 // 2  # Line1, 5 pixels wide, centred on its y
BATTLE_FIRE = Box.of_twips(3240, 3360, 1212, 492)
BATTLE_HELP = Box.of_twips(5040, 4200, 1332, 372)
BATTLE_EXIT = Box.of_twips(5760, 4800, 1095, 495)

# A picture counts as shown when it lies this close to the expected one (RMSE over 0..255).
# At its natural size a picture is drawn pixel for pixel (measured 0.0), while the catapult
# loaded with an egg differs from the empty one by only 13.8: the limit must be tight.
SAME_NATURAL = 3
# A region counts as changed when it lies this far from its earlier look.
CHANGED = 8
# A button face with text on it: most of it near the window colour, some of it dark.
TEXT_DARKNESS = 100


class Story(Checks):
    # Whether the X server's input focus shows which window is active: so under a desktop's or
    # the game's own X windows; Wine without a window manager keeps Windows' activation to itself.
    X_FOCUS_FOLLOWS_ACTIVATION = True

    def __init__(self, desktop, game, assets, artifacts, tables=None):
        self.desktop, self.game, self.assets, self.artifacts = desktop, game, assets, artifacts
        self.tables = tables  # the game's tables, as zorgaly-tables prints them; the lab needs them
        super().__init__()

    # --- reporting -------------------------------------------------------------------------

    def save(self, name, window_box=None):
        shot = self.desktop.grab()
        if window_box:
            shot = shot.crop(window_box.crop)
        shot.save(os.path.join(self.artifacts, name))

    # --- windows ---------------------------------------------------------------------------

    def window(self, title, design, name):
        """Waits for the window and checks its client area and place; its box on the screen."""
        window = self.desktop.wait_for_window(self.game.pid, title, alive=self.game.alive)
        x, y, width, height = self.desktop.geometry(window)
        client = tuple(px(t) for t in design["client"])
        place = tuple(px(t) for t in design["place"])
        self.check((width, height) == client, f"{name}: client area {width} x {height}, designed {client[0]} x {client[1]}")
        self.check((x, y) == place, f"{name}: at {x},{y} on the screen, designed place {place[0]},{place[1]}")
        return Box(x, y, width, height)

    def only_visible(self, title, name):
        for other in (MAIN_MENU, LAB, BATTLE):
            if other != title and self.desktop.visible_windows(self.game.pid, other):
                self.check(False, f"{name} is the only screen shown; /{other}/ is visible too")
                return
        self.check(True, f"{name} is the only screen shown")

    def shown_again(self, title, timeout=2):
        """Whether the screen is shown once the box over it has gone. Under Wine it is now and
        then not found shown for a moment as the box closes; on an X desktop it stays shown."""
        try:
            return bool(wait_until(lambda: self.desktop.visible_windows(self.game.pid, title), timeout,
                                   f"/{title}/ shown"))
        except Timeout:
            return False

    def click(self, screen, box):
        self.desktop.click(*box.on_screen((screen.left, screen.top)).centre)

    def region(self, screen, box):
        return self.desktop.grab().crop(box.on_screen((screen.left, screen.top)).crop)

    def wait_for_look(self, screen, box, looks_right, what, timeout=3):
        """Polls the screen until the region looks right; the region as last seen."""
        seen = {}

        def look():
            seen["region"] = self.region(screen, box)
            return looks_right(seen["region"])

        try:
            wait_until(look, timeout, what)
            return True, seen["region"]
        except Timeout:
            return False, seen["region"]

    def message_box(self, opener_screen, opener, name, shot):
        self.click(opener_screen, opener)
        box = self.desktop.wait_for_window(self.game.pid, MESSAGE_BOX, alive=self.game.alive)
        x, y, width, height = self.desktop.geometry(box)
        print(f"     {name} at {x},{y}, {width} x {height}")
        if self.X_FOCUS_FOLLOWS_ACTIVATION:
            self.check(self.desktop.focused_window() == box, f"{name} has the keyboard focus")
        self.save(shot, Box(x, y, width, height))
        self.desktop.focus(box)
        self.desktop.key("Return")
        self.desktop.wait_gone(self.game.pid, MESSAGE_BOX)
        self.check(True, f"{name} closed with Enter")

    # --- the story -------------------------------------------------------------------------

    def main_menu(self):
        menu = self.window(MAIN_MENU, FORM1, "main menu")
        self.save("01-main-menu.png", menu)
        # The icon follows the window's first frame: the window manager must get it all the same.
        window = self.desktop.wait_for_window(self.game.pid, MAIN_MENU, alive=self.game.alive)
        try:
            wait_until(lambda: (32, 32) in self.desktop.icon_sizes(window), 3, "the main menu's icon")
            self.check(True, "main menu: its 32 x 32 icon is on the window for the window manager")
        except Timeout:
            self.check(False, f"main menu: icon pictures {self.desktop.icon_sizes(window)}, no 32 x 32 one")
        self.message_box(menu, MENU_ABOUT, "about box", "02-about-box.png")
        self.check(self.shown_again(MAIN_MENU), "main menu still shown after the about box")
        return menu

    def lab(self, menu):
        self.click(menu, MENU_LAB)
        lab = self.window(LAB, FORM2, "lab")
        self.only_visible(LAB, "lab")

        # The first animal (the turtle) alone makes the first animal's mutant.
        roles = self.tables["lab"]
        controls = self.tables["forms"][roles["form"]]["controls"]
        first_animal, barrel, mutate, result = (
            Box.of_twips(*controls[name]) for name in (roles["animals"][0], roles["container"],
                                                       roles["mutate_button"], roles["result_view"]))
        mutant = next(m for m in roles["mutations"] if m["animals"] == [1])

        turtle = on_colour(self.asset("lab/turtle.jpg"))
        turtle_box = Box(first_animal.left, first_animal.top, *turtle.size)
        distance = rmse(self.region(lab, turtle_box), turtle)
        self.check(distance < SAME_NATURAL, f"lab: the turtle stands in the row (RMSE {distance:.1f})")
        self.desktop.drag(first_animal.on_screen((lab.left, lab.top)).centre,
                          barrel.on_screen((lab.left, lab.top)).centre)
        gone, _ = self.wait_for_look(lab, turtle_box, lambda r: share_near(r, BUTTON_FACE) > 0.97,
                                     "the turtle to leave the row")
        self.check(gone, "lab: the turtle dropped into the barrel has left the row")

        self.click(lab, mutate)
        inside = result.shrunk(1)
        # A stretched picture is drawn from its view source, made at the box's size.
        stem, extension = os.path.splitext(mutant["picture"])
        view_source = f"{stem}@{result.width}x{result.height}{extension}"
        expected = under_border(self.asset(view_source))
        shown, seen = self.wait_for_look(
            lab, inside, lambda r: r.size == expected.size and rmse(r, expected) < SAME_NATURAL,
            f"{mutant['name']} in the result view")
        self.check(shown, f"lab: the result view shows {mutant['name']}, {view_source}, drawn for its box "
                          f"(RMSE {rmse(seen, expected):.1f}, limit {SAME_NATURAL})")
        border = self.region(lab, result)
        corners = [border.getpixel(p) for p in ((0, 0), (border.width - 1, 0), (0, border.height - 1),
                                                (border.width // 2, border.height - 1))]
        self.check(all(max(c) < 64 for c in corners), f"lab: the result view has its dark border {corners}")
        self.save("03-lab-mutant.png", lab)

        self.click(lab, LAB_MAIN_MENU)
        self.desktop.wait_for_window(self.game.pid, MAIN_MENU, alive=self.game.alive)
        self.only_visible(MAIN_MENU, "main menu, back from the lab")

    def battle(self, menu):
        self.click(menu, MENU_BATTLE)
        battle = self.window(BATTLE, FORM3, "battle")
        self.only_visible(BATTLE, "battle")

        # The ground line crosses the catapult's lower edge: compare only the rows above it.
        above_ground = BATTLE_GROUND_TOP - BATTLE_CATAPULT.top - 1
        catapult = BATTLE_CATAPULT.rows(0, above_ground)

        def catapult_is(picture):
            expected = on_colour(self.asset(f"battle/{picture}")).crop((0, 0, catapult.width, above_ground))
            return lambda region: rmse(region, expected) < SAME_NATURAL

        def fire_button_shown(region):
            return share_near(region, BUTTON_FACE) < 0.95 and darkest(region) < TEXT_DARKNESS

        start = self.desktop.grab()
        origin = (battle.left, battle.top)
        self.check(catapult_is("catapult-empty.gif")(start.crop(catapult.on_screen(origin).crop)),
                   "battle: the catapult stands empty")
        self.check(not fire_button_shown(start.crop(BATTLE_FIRE.on_screen(origin).crop)),
                   "battle: no \"Огонь!\" button before loading")
        stones_at_start = start.crop(BATTLE_STONES_LEFT.on_screen(origin).crop)
        self.save("04-battle-start.png", battle)

        self.desktop.drag(BATTLE_STONE.on_screen(origin).centre, BATTLE_CATAPULT.on_screen(origin).centre)
        loaded, _ = self.wait_for_look(battle, catapult, catapult_is("catapult-stone.gif"),
                                       "the catapult loaded with a stone")
        self.check(loaded, "battle: the stone dropped on the catapult loads it")
        button, _ = self.wait_for_look(battle, BATTLE_FIRE, fire_button_shown, "the \"Огонь!\" button")
        self.check(button, "battle: the \"Огонь!\" button appears")
        stones_loaded = self.region(battle, BATTLE_STONES_LEFT)
        self.check(rmse(stones_loaded, stones_at_start) > CHANGED,
                   f"battle: the stones counter changed on loading "
                   f"(difference {rmse(stones_loaded, stones_at_start):.1f})")
        self.save("05-battle-loaded.png", battle)

        fired = time.monotonic()
        self.click(battle, BATTLE_FIRE)
        landed, _ = self.wait_for_look(battle, catapult, catapult_is("catapult-empty.gif"),
                                       "the catapult to stand empty again")
        self.check(landed, f"battle: after the shot the catapult stands empty again "
                           f"({time.monotonic() - fired:.2f} s after \"Огонь!\")")
        self.check(not fire_button_shown(self.region(battle, BATTLE_FIRE)), "battle: the \"Огонь!\" button is gone")
        stones_after = self.region(battle, BATTLE_STONES_LEFT)
        self.check(rmse(stones_after, stones_at_start) > CHANGED and rmse(stones_after, stones_loaded) < 1,
                   "battle: the stones counter keeps its lowered value after the shot")
        self.save("06-battle-after-shot.png", battle)

        self.message_box(battle, BATTLE_HELP, "help box", "07-help-box.png")
        self.check(self.shown_again(BATTLE), "battle still shown after the help box")
        self.end_game(battle)

    def end_game(self, battle, timeout=5, what="\"Выход\" ends the game"):
        self.click(battle, BATTLE_EXIT)
        status = exit_status_of(self.game, timeout)
        self.check(status == 0, f"{what} (exit status {status})")

    def asset(self, name):
        return os.path.join(self.assets, name)

    def run(self):
        menu = self.main_menu()
        self.lab(menu)
        self.battle(menu)


def story_arguments(doc, add_arguments=None):
    """What every real-window story starts with (harness.command_line): None where the machine
    lacks the X tools, and the story is skipped."""
    return command_line(doc, missing, add_arguments=add_arguments)


def game_tables(command):
    """The game's tables as zorgaly-tables prints them; `command` runs it (under Wine, say)."""
    return json.loads(subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout)


def tables_argument(parser):
    parser.add_argument("--tables", nargs="+", required=True,
                        help="the command that prints the game's tables (zorgaly-tables, under Wine for the .exe)")


# What this story leaves in the artefacts' folder, which the other real-window tests share.
OWN_ARTIFACTS = re.compile(r"^(\d\d-.*\.png|failure\.png|xvfb\.log|game\.log)$")


def play_the_story(args, start_game, story_class):
    """The story on an X display of its own: the game started by start_game(display, log path),
    the story played by story_class; its exit status. Screenshots of an earlier run are removed
    first, so that none passes for one of this run."""
    for old in filter(OWN_ARTIFACTS.match, os.listdir(args.artifacts)):
        os.remove(os.path.join(args.artifacts, old))
    with contextlib.ExitStack() as teardown:
        server = XServer(log_path=os.path.join(args.artifacts, "xvfb.log"))
        teardown.callback(server.stop)
        print(f"     X display {server.display}")
        desktop = Desktop(server.display)
        game = start_game(server.display, os.path.join(args.artifacts, "game.log"))
        teardown.callback(game.stop)
        story = story_class(desktop, game, args.assets, args.artifacts, game_tables(args.tables))
        with counted(story, "the story", lambda: story.save("failure.png")):
            story.run()
    return story.exit_status(f"screenshots in {os.path.abspath(args.artifacts)}")


def main():
    args = story_arguments(__doc__, tables_argument)
    if not args:
        return SKIPPED
    return play_the_story(args, lambda display, log: Game(args.game, display, log_path=log), Story)


if __name__ == "__main__":
    sys.exit(main())
