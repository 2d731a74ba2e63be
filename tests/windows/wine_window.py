#!/usr/bin/python3
"""The real zorgaly.exe under Wine on a virtual X display of its own, played with the real
mouse and keyboard (xdotool): the same story as the Linux program's real-window test (the main
menu and its about box, a mutation in the lab, a stone loaded and fired, the help box,
"Выход" ending the process with status 0), and in the battle the robot's life falling under
the stones that hit. Screenshots are left in the artefacts folder.

    wine_window.py --wine scripts/windows/wine-run.sh --game zorgaly.exe --assets assets --artifacts DIR
                   --tables scripts/windows/wine-run.sh zorgaly-tables.exe
"""

import argparse
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import e2e  # noqa: E402  (the story, the boxes and titles from the designs)
from pixels import Box, rmse  # noqa: E402
from xsession import UTF8_LOCALE, Game, Timeout, wait_until  # noqa: E402

BATTLE_ENEMY_LIFE = Box.of_twips(5640, 120, 612, 252)
BATTLE_ENEMY_TURN = Box.of_twips(3240, 4200, 1212, 372)
# Two shots in three hit: this many stones all missing is a chance of one in 3**6 = 729.
SHOTS = 6


class WineGame(Game):
    """The game started through Wine: the Windows process is the Wine process itself, so its
    X windows carry its process id."""

    def __init__(self, wine, binary, display, log_path=None):
        self._log = open(log_path or os.devnull, "wb")
        env = dict(os.environ, DISPLAY=display, LC_ALL=UTF8_LOCALE)
        env.pop("QT_QPA_PLATFORM", None)  # Windows' own platform, as a player gets it
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"):
            env.pop(name, None)
        self.process = subprocess.Popen([wine, binary], env=env, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=self._log, start_new_session=True)
        self.pid = self.process.pid

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()
        self._log.close()


class WineStory(e2e.Story):
    # The box still takes Enter: the story's Enter closing it shows that it has the keyboard.
    X_FOCUS_FOLLOWS_ACTIVATION = False

    def end_game(self, battle, timeout=10):
        """Before "Выход": stones fired until one hits, and the robot's life seen to fall."""
        life_at_start = self.region(battle, BATTLE_ENEMY_LIFE)
        fell = False
        for shot in range(SHOTS):
            # The story's shot was the first; then one more stone per turn of the robot's.
            life_before = self.region(battle, BATTLE_ENEMY_LIFE) if shot else life_at_start
            if shot:
                self.click(battle, BATTLE_ENEMY_TURN)
                time.sleep(0.5)
                self.load_and_fire(battle)
            try:
                wait_until(lambda: rmse(self.region(battle, BATTLE_ENEMY_LIFE), life_before) > e2e.CHANGED, 2,
                           "the robot's life to fall")
                fell = True
                break
            except Timeout:
                print(f"     shot {shot + 1}: a miss")
        self.check(fell, "battle: a stone that hits lowers the robot's life")
        self.save("08-battle-robot-hit.png", battle)
        super().end_game(battle, timeout)

    def load_and_fire(self, battle):
        origin = (battle.left, battle.top)
        self.desktop.drag(e2e.BATTLE_STONE.on_screen(origin).centre, e2e.BATTLE_CATAPULT.on_screen(origin).centre)
        time.sleep(0.3)
        self.click(battle, e2e.BATTLE_FIRE)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for name in ("--wine", "--game", "--assets", "--artifacts"):
        parser.add_argument(name, required=True)
    e2e.tables_argument(parser)
    args = parser.parse_args()
    # The Windows build's tests run where the X tools were installed for them: none missing.
    if e2e.missing:
        print(f"FAIL missing {', '.join(e2e.missing)}")
        return 1
    os.makedirs(args.artifacts, exist_ok=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    return e2e.play_the_story(args, lambda display, log: WineGame(args.wine, args.game, display, log_path=log),
                              WineStory)


if __name__ == "__main__":
    sys.exit(main())
