#!/usr/bin/python3
"""The game played start to end by the keyboard alone, as a screen reader's user plays it: on
its own X display with a window manager, its own session bus and accessibility bus, driven by
xdotool's keys and read through pyatspi. A lab round to a mutant and a whole battle to its
closing box; every step is checked on the focus, the names and the spoken news. The exit
status is 0 when every check passed, 1 when one failed, 77 (skipped) when the machine lacks
the tools.

    a11y_play.py --game build/app/zorgaly --artifacts DIR
"""

import sys

from harness import SKIPPED

try:
    from keys_play import KeyPlayer, command_line, play_battle, play_in_a_session, play_lab
except ImportError as error:  # python3-pil, python3-pyatspi
    print(f"skipped: missing {error}")
    sys.exit(SKIPPED)


def play(session, report):
    player = KeyPlayer(session, report)
    try:
        play_lab(player, report)
        play_battle(player, report)
        player.key("Return")
        status = session.game.wait_exit(timeout=5)
        report.check(status == 0, f"the box closed by Enter ends the game with status {status}")
    finally:
        print("     announced: " + " | ".join(player.announcements()))


def main():
    args = command_line(__doc__)
    return play_in_a_session(args, play) if args else SKIPPED


if __name__ == "__main__":
    sys.exit(main())
