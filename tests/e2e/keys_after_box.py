#!/usr/bin/python3
"""The keyboard after a message box, under openbox, by keys alone: the lab's empty-barrel box and
the battle's "Что делать?" box, each opened and closed by Enter. Openbox gives the focus back
only to windows it would list on a taskbar, and the lab and the battle are kept off it: once the
box is gone, the screen behind it must be the X focus and the active window again, and Tab and
Enter must still move the focus and press "Главное меню". The exit status is 0 when every check
passed, 1 when one failed, 77 (skipped) when the machine lacks the tools.

    keys_after_box.py --game build/app/zorgaly --artifacts DIR
"""

import sys

from harness import SKIPPED

try:
    from a11y_session import Timeout, wait_active, wait_until
    from keys_play import BATTLE, LAB, MAIN_MENU, KeyPlayer, command_line, open_battle, play_in_a_session
except ImportError as error:  # python3-pil, python3-pyatspi
    print(f"skipped: missing {error}")
    sys.exit(SKIPPED)

# The screens' window titles, as the window manager knows them.
TITLES = {LAB: "^Создай своего мутанта$", BATTLE: "^7350$"}


def box_then_keys(player, report, screen, button):
    """On `screen`, Enter on `button` opens a box, Enter closes it; then the screen has the focus
    back and its keys still work: Tab moves on to "Главное меню" and Enter goes back to the menu."""
    desktop, pid = player.desktop, player.session.game.pid
    player.tab_to(f"^{button}$")
    player.key("Return")
    wait_until(player.message_box, 5, f"{screen}: the box of {button!r}")
    player.key("Return")
    wait_until(lambda: not player.message_box(), 5, f"{screen}: the box of {button!r} to close")
    windows = desktop.visible_windows(pid, TITLES[screen])
    try:
        wait_until(lambda: desktop.focused_window() in windows, 3, f"{screen}: the X focus back")
    except Timeout:
        pass  # said by the check below, with the window that has it instead
    report.check(desktop.focused_window() in windows,
                 f"{screen}: after the box the X focus is the screen's window "
                 f"({desktop.focused_window()}, the screen {windows})")
    wait_active(player.app, screen, timeout=3)
    report.check(True, f"{screen}: active again after the box")
    before = player.focus_name()
    player.tab_to("^Главное меню$")
    report.check(True, f"{screen}: Tab moves on after the box, from {before!r} to \"Главное меню\"")
    player.key("Return")
    player.open_window(MAIN_MENU)
    report.check(True, f"{screen}: Enter on \"Главное меню\" goes back to the menu")


def play(session, report):
    player = KeyPlayer(session, report)
    player.open_window(MAIN_MENU)
    player.key("Return")
    player.open_window(LAB)
    box_then_keys(player, report, LAB, "Мутировать")
    open_battle(player)
    box_then_keys(player, report, BATTLE, "Что делать\\?")


def main():
    args = command_line(__doc__)
    return play_in_a_session(args, play) if args else SKIPPED


if __name__ == "__main__":
    sys.exit(main())
