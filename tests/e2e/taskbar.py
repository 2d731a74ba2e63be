#!/usr/bin/python3
"""The lab and the battle under xfwm4: no taskbar button, but nothing more hidden. The window
manager is asked to keep them off the taskbar, at every showing, and lists them in the pager
and for other programs, so that a screen minimised by another program (xdotool windowminimize)
can be brought back; minimised, a screen is listed on the taskbar, so that Alt+Tab, which under
xfwm4 passes over windows kept off the taskbar, brings it back too. As tool windows they were
utility windows standing by the program, which xfwm4 kept off the pager as well. The exit status is 0 when every check passed, 1 when one
failed, and 77 (skipped) when the machine lacks xfwm4 or the X tools.

    taskbar.py --game build/app/zorgaly --assets assets --artifacts DIR
"""

import contextlib
import os
import shutil
import subprocess
import sys

from e2e import BATTLE, LAB, LAB_MAIN_MENU, MAIN_MENU, MESSAGE_BOX, SKIPPED, Story, missing, story_arguments
from harness import counted

try:
    from xsession import Desktop, Game, Timeout, XServer, wait_until
except ImportError as error:
    missing.append(str(error))
if not shutil.which("xfwm4"):
    missing.append("xfwm4")


class UnderXfwm4(Story):
    def properties(self, window, *names):
        shown = subprocess.run(["xprop", "-id", str(window), *names], env=self.desktop.env, capture_output=True,
                               text=True, timeout=5).stdout
        return shown

    def hints(self, window, name, how):
        """Off the taskbar, on the pager, an ordinary window without a frame: as the window
        manager has it now."""
        listed = self.properties(window, "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR", "_MOTIF_WM_HINTS")
        # Motif's hints: flags, functions, decorations...; flag 2 says the decorations count.
        motif = next((line.partition("=")[2] for line in listed.splitlines() if line.startswith("_MOTIF_WM_HINTS")), "")
        fields = [int(value, 16) for value in motif.replace(",", " ").split()]
        self.check(len(fields) >= 3 and fields[0] & 2 and fields[2] == 0,
                   f"{name} {how}: no title bar and no border (Motif hints {motif.strip() or 'none'})")
        state = " ".join(line for line in listed.splitlines() if line.startswith("_NET_WM_STATE"))
        self.check("_NET_WM_STATE_SKIP_TASKBAR" in state, f"{name} {how}: no taskbar button ({state or 'no state'})")
        self.check("_NET_WM_STATE_SKIP_PAGER" not in state, f"{name} {how}: listed in the pager")
        self.check("UTILITY" not in listed and "WM_TRANSIENT_FOR(WINDOW)" not in listed,
                   f"{name} {how}: an ordinary window, standing by nothing")

    def minimised_and_back(self, window, name):
        """Minimised by another program, then brought back as a pager or a switcher asks."""
        window_state = lambda: self.properties(window, "WM_STATE")
        self.desktop.xdotool("windowminimize", window)
        try:
            wait_until(lambda: "Iconic" in window_state(), 3, f"{name} minimised")
        except Timeout:
            self.check(False, f"{name}: not minimised ({window_state().strip()})")
            return
        self.desktop.xdotool("windowactivate", window)
        try:
            wait_until(lambda: "Normal" in window_state(), 3, f"{name} back")
            self.check(True, f"{name}: minimised and brought back")
        except Timeout:
            self.check(False, f"{name}: still minimised after the request to activate it")

    def back_by_alt_tab(self, window, name):
        """Minimised by another program, listed on the taskbar while minimised, and brought back
        by Alt+Tab, which under xfwm4 passes over every window kept off the taskbar; back, it is
        off the taskbar again, and its keys work (Enter presses the focused "Что делать?")."""
        state = lambda: self.properties(window, "WM_STATE", "_NET_WM_STATE")
        self.desktop.xdotool("windowminimize", window)
        try:
            wait_until(lambda: "Iconic" in state() and "SKIP_TASKBAR" not in state(), 3, f"{name} minimised and listed")
            self.check(True, f"{name} minimised: listed on the taskbar while minimised")
        except Timeout:
            self.check(False, f"{name} minimised: listed on the taskbar while minimised ({state().strip()})")
        self.desktop.key("alt+Tab")
        try:
            wait_until(lambda: "Normal" in state() and "SKIP_TASKBAR" in state(), 3, f"{name} back by Alt+Tab")
            self.check(True, f"{name}: brought back by Alt+Tab, off the taskbar again")
        except Timeout:
            self.check(False, f"{name}: brought back by Alt+Tab, off the taskbar again ({state().strip()})")
            return
        self.desktop.key("Return")
        try:
            self.desktop.wait_for_window(self.game.pid, MESSAGE_BOX, alive=self.game.alive, timeout=5)
            self.check(True, f"{name}: the keys reach it again (Enter opened the help box)")
        except Timeout:
            self.check(False, f"{name}: the keys reach it again (Enter opened the help box)")

    def run(self):
        pid, alive = self.game.pid, self.game.alive
        menu = self.desktop.wait_for_window(pid, MAIN_MENU, alive=alive)
        # Return presses the first button, the lab's.
        self.desktop.focus(menu)
        self.desktop.key("Return")
        lab = self.desktop.wait_for_window(pid, LAB, alive=alive)
        self.hints(lab, "lab", "first shown")
        self.minimised_and_back(lab, "lab")
        x, y, _, _ = self.desktop.geometry(lab)
        self.desktop.click(*LAB_MAIN_MENU.on_screen((x, y)).centre)
        menu = self.desktop.wait_for_window(pid, MAIN_MENU, alive=alive)
        self.desktop.focus(menu)
        self.desktop.key("Return")
        lab = self.desktop.wait_for_window(pid, LAB, alive=alive)
        # The window manager forgets a hidden window's state: the host says it again.
        self.hints(lab, "lab", "shown again")
        x, y, _, _ = self.desktop.geometry(lab)
        self.desktop.click(*LAB_MAIN_MENU.on_screen((x, y)).centre)
        menu = self.desktop.wait_for_window(pid, MAIN_MENU, alive=alive)
        # "Создание МУТАНТА", "Об игре", "Стрельба" in the tab order.
        self.desktop.focus(menu)
        for key in ("Tab", "Tab", "Return"):
            self.desktop.key(key)
        battle = self.desktop.wait_for_window(pid, BATTLE, alive=alive)
        self.hints(battle, "battle", "first shown")
        self.minimised_and_back(battle, "battle")
        self.back_by_alt_tab(battle, "battle")


def window_manager_running(desktop):
    check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=desktop.env, capture_output=True,
                           text=True, timeout=5).stdout
    return "window id" in check


def main():
    args = story_arguments(__doc__)
    if not args:
        return SKIPPED
    with contextlib.ExitStack() as teardown:
        server = XServer(log_path=os.path.join(args.artifacts, "taskbar-xvfb.log"))
        teardown.callback(server.stop)
        desktop = Desktop(server.display)
        with open(os.path.join(args.artifacts, "taskbar-xfwm4.log"), "wb") as log:
            manager = subprocess.Popen(["xfwm4", "--compositor=off"], env=desktop.env, stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=log)
        teardown.callback(lambda: (manager.terminate(), manager.wait(timeout=5)))
        wait_until(lambda: window_manager_running(desktop), 10, "xfwm4 to manage the display")
        game = Game(args.game, server.display, log_path=os.path.join(args.artifacts, "taskbar-game.log"))
        teardown.callback(game.stop)
        story = UnderXfwm4(desktop, game, args.assets, args.artifacts)
        with counted(story, "the story"):
            story.run()
    return story.exit_status()


if __name__ == "__main__":
    sys.exit(main())
