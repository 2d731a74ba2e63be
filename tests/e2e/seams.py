#!/usr/bin/python3
"""The real game on a real (virtual) X display, in the seams between its inputs: the keyboard
during a held drag, a message box opened and left during one, and windows destroyed from
outside with `xdotool windowclose` (as a crashing window manager or a misbehaving tool does).
Each case starts a fresh game; the exit status is 0 when every check passed, 1 when one
failed, and 77 (skipped) when the machine lacks the X tools.

    seams.py --game build/app/zorgaly --assets assets --artifacts DIR
"""

import contextlib
import os
import sys
import time

from e2e import (BATTLE, BATTLE_CATAPULT, BATTLE_GROUND_TOP, BATTLE_HELP, BATTLE_STONE, FORM3,
                 LAB, MAIN_MENU, MENU_BATTLE, MESSAGE_BOX, SAME_NATURAL, SKIPPED, Story, missing, story_arguments)
from harness import Checks, counted, exit_status_of

try:
    from pixels import on_colour, rmse
    from xsession import Desktop, Game, XServer
except ImportError as error:
    missing.append(str(error))

# Longer than any stone's flight (about 0.6 s on the real clock).
FLIGHT = 1.5


class Seams(Story):
    """One battle per case, opened from the main menu."""

    def open_battle(self):
        menu = self.desktop.wait_for_window(self.game.pid, MAIN_MENU, alive=self.game.alive)
        self.menu_box = self.window(MAIN_MENU, {"place": (1905, 1065), "client": (5865, 4500)}, "main menu")
        self.click(self.menu_box, MENU_BATTLE)
        self.battle_window = self.desktop.wait_for_window(self.game.pid, BATTLE, alive=self.game.alive)
        del menu
        return self.window(BATTLE, FORM3, "battle")

    def catapult(self, battle, picture):
        """Whether the catapult shows this picture now, above the ground line."""
        above_ground = BATTLE_GROUND_TOP - BATTLE_CATAPULT.top - 1
        box = BATTLE_CATAPULT.rows(0, above_ground)
        expected = on_colour(self.asset(f"battle/{picture}")).crop((0, 0, box.width, above_ground))
        return rmse(self.region(battle, box), expected) < SAME_NATURAL

    def wait_catapult(self, battle, picture, timeout=3):
        ok, _ = self.wait_for_look(battle, BATTLE_CATAPULT.rows(0, BATTLE_GROUND_TOP - BATTLE_CATAPULT.top - 1),
                                   lambda _: self.catapult(battle, picture), f"the catapult as {picture}", timeout)
        return ok

    def at(self, battle, box):
        return box.on_screen((battle.left, battle.top)).centre

    def load_stone(self, battle):
        self.desktop.drag(self.at(battle, BATTLE_STONE), self.at(battle, BATTLE_CATAPULT))
        return self.check(self.wait_catapult(battle, "catapult-stone.gif"), "the stone dropped on the catapult loads it")

    # --- the cases -------------------------------------------------------------------------

    def keyboard_during_a_held_drag(self):
        """A stone loaded (10 to 4 points), the stone pressed and held, "Огонь!" from the
        keyboard: the stone's gate shuts at the shot's first tick, so the release over the
        catapult after the flight loads nothing."""
        battle = self.open_battle()
        self.load_stone(battle)
        stone, catapult = self.at(battle, BATTLE_STONE), self.at(battle, BATTLE_CATAPULT)
        # The help button has the focus; one Tab on is "Огонь!".
        self.desktop.xdotool("mousemove", "--sync", *stone, "mousedown", "1", "key", "Tab", "space")
        time.sleep(FLIGHT)
        self.desktop.xdotool("mousemove", "--sync", *catapult, "sleep", "0.05", "mouseup", "1")
        time.sleep(0.3)
        self.save("seams-1-keyboard-during-drag.png", battle)
        self.check(self.catapult(battle, "catapult-empty.gif"),
                   "keyboard during a drag: the stone held past its gate loads nothing")

    def message_box_during_a_drag(self):
        """The stone pressed and moved over the catapult, Space on "Что делать?": the help box
        opens, the button is let go in it, Return closes it; neither that release nor a
        later plain click on the catapult loads a stone."""
        battle = self.open_battle()
        stone, catapult = self.at(battle, BATTLE_STONE), self.at(battle, BATTLE_CATAPULT)
        self.desktop.xdotool("mousemove", "--sync", *stone, "mousedown", "1", "mousemove", "--sync", *catapult,
                             "key", "space")
        box = self.desktop.wait_for_window(self.game.pid, MESSAGE_BOX, alive=self.game.alive)
        self.desktop.xdotool("mouseup", "1")
        self.desktop.focus(box)
        self.desktop.key("Return")
        self.desktop.wait_gone(self.game.pid, MESSAGE_BOX)
        time.sleep(0.2)
        self.check(self.catapult(battle, "catapult-empty.gif"), "box during a drag: the release loads nothing")
        # The pointer is still over the catapult, where a synchronous move would wait forever.
        self.desktop.xdotool("mousemove", "--sync", *stone)
        self.click(battle, BATTLE_CATAPULT)
        time.sleep(0.3)
        self.save("seams-2-box-during-drag.png", battle)
        self.check(self.catapult(battle, "catapult-empty.gif"),
                   "box during a drag: a later click on the catapult loads nothing")

    def main_menu_focus_after_the_battle(self):
        """Back from the battle with "Главное меню", the keypad's Enter opens the lab, not the
        battle: the focus is back on the first button, and the keypad's Enter presses as the
        main Enter does (X sends it as a key of its own, KP_Enter)."""
        self.open_battle()
        self.desktop.key("Tab")  # from "Что делать?" to "Главное меню" past the hidden buttons
        self.desktop.key("Tab")
        self.desktop.key("space")
        self.desktop.wait_for_window(self.game.pid, MAIN_MENU, alive=self.game.alive)
        self.desktop.key("KP_Enter")
        opened = self.desktop.wait_for_window(self.game.pid, LAB, timeout=3, alive=self.game.alive)
        self.check(bool(opened), "main menu: shown again, the keypad's Enter opens the lab")

    def help_box_destroyed_during_a_flight(self):
        """The help box destroyed from outside during a flight counts as answered: the stone
        lands, and "Выход" ends the game."""
        battle = self.open_battle()
        self.load_stone(battle)
        self.desktop.key("Tab")
        self.desktop.key("space")  # "Огонь!"
        self.click(battle, BATTLE_HELP)
        box = self.desktop.wait_for_window(self.game.pid, MESSAGE_BOX, alive=self.game.alive)
        self.desktop.xdotool("windowclose", box)
        self.check(self.wait_catapult(battle, "catapult-empty.gif", timeout=FLIGHT + 2),
                   "help box destroyed: the clock goes on, the stone lands")
        self.save("seams-3-box-destroyed.png", battle)
        self.end_game(battle, what="help box destroyed: \"Выход\" still ends the game")

    def battle_window_destroyed(self):
        """The borderless battle window destroyed from outside ends the program."""
        self.open_battle()
        self.desktop.xdotool("windowclose", self.battle_window)
        status = exit_status_of(self.game)
        self.check(status == 0, f"battle window destroyed: the game ends with no window (exit status {status})")

    CASES = ("keyboard_during_a_held_drag", "message_box_during_a_drag", "main_menu_focus_after_the_battle",
             "help_box_destroyed_during_a_flight", "battle_window_destroyed")


def main():
    args = story_arguments(__doc__, lambda parser: parser.add_argument("cases", nargs="*",
                                                                       help="cases to play (default: all)"))
    if not args:
        return SKIPPED
    checks = Checks()
    with contextlib.ExitStack() as teardown:
        server = XServer(log_path=os.path.join(args.artifacts, "seams-xvfb.log"))
        teardown.callback(server.stop)
        desktop = Desktop(server.display)
        for case in args.cases or Seams.CASES:
            print(f"---- {case}", flush=True)
            game = Game(args.game, server.display, log_path=os.path.join(args.artifacts, f"seams-{case}.log"))
            story = Seams(desktop, game, args.assets, args.artifacts)
            try:
                with counted(story, case):
                    getattr(story, case)()
            finally:
                game.stop()
            checks.failures += story.failures
    return checks.exit_status()


if __name__ == "__main__":
    sys.exit(main())
