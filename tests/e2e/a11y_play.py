#!/usr/bin/python3
"""The game played start to end by the keyboard alone, as a screen reader's user plays it: on
its own X display with a window manager, its own session bus and accessibility bus, driven by
xdotool's keys and read through pyatspi. A lab round to a mutant and a whole battle to its
closing box; every step is checked on the focus, the names and the spoken news. The exit
status is 0 when every check passed, 1 when one failed, 77 (skipped) when the machine lacks
the tools.

    a11y_play.py --game build/app/zorgaly --artifacts DIR
"""

import os
import sys
import time
import traceback

SKIPPED = 77

try:
    from a11y_session import Session
    from keys_play import KeyPlayer, Report, command_line, play_battle, play_lab
except ImportError as error:  # python3-pil, python3-pyatspi
    print(f"skipped: missing {error}")
    sys.exit(SKIPPED)


def main():
    args = command_line(__doc__)
    if not args:
        return SKIPPED
    began = time.monotonic()
    report = Report()
    session = None
    try:
        session = Session(args.artifacts)
        session.start_game(args.game)
        player = KeyPlayer(session, report)
        play_lab(player, report)
        text = play_battle(player, report)
        player.key("Return")
        status = session.game.wait_exit(timeout=5)
        report.check(status == 0, f"the box closed by Enter ends the game with status {status}")
        print("     announced: " + " | ".join(player.announcements()))
    except Exception as error:
        traceback.print_exc()
        report.check(False, f"the play broke off: {error}")
        if session:
            try:
                session.desktop.grab().save(os.path.join(args.artifacts, "failure.png"))
            except Exception:
                pass
    finally:
        if session:
            session.stop()
    print(f"     {len(report.failures)} failed, in {time.monotonic() - began:.1f} s")
    return 1 if report.failures else 0


if __name__ == "__main__":
    sys.exit(main())
