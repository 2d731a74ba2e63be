#!/usr/bin/env python3
"""Checks that the start-up yardstick is measured on what the game's start-up is: both programs
run to their first frame, and the window each reports (its client area in logical pixels and its
title) must be the same. A yardstick of another size lays out and paints another amount; one
that is not checked drifts from the menu unseen.

    yardstick_check.py GAME BASELINE"""

import os
import subprocess
import sys


def first_window(program):
    env = dict(os.environ, ZORGALY_BENCH="first-frame")
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    result = subprocess.run([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60,
                            check=False)
    lines = [line for line in result.stdout.decode().splitlines() if line.startswith("first-window ")]
    if result.returncode != 0 or len(lines) != 1:
        sys.exit(f"{program} reported no first window (exit status {result.returncode})")
    return lines[0].split(" ", 1)[1]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    game, baseline = (first_window(program) for program in sys.argv[1:])
    print(f"game:     {game}\nbaseline: {baseline}")
    if game != baseline:
        sys.exit("the yardstick's window is not the game's first window")


if __name__ == "__main__":
    main()
