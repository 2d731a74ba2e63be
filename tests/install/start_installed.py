#!/usr/bin/python3
"""Starts an installed program on a private X display and waits for its main menu window.

    start_installed.py PROGRAM LOG

Passes when a visible window titled "Зоргалы" of that process appears and the program is still
running; the program's output goes to LOG.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
import xsession  # noqa: E402


def main(program: str, log: str) -> int:
    server = xsession.XServer()
    game = xsession.Game(program, server.display, log_path=log)
    try:
        desktop = xsession.Desktop(server.display)
        window = desktop.wait_for_window(game.pid, "^Зоргалы$", timeout=20, alive=game.alive)
        x, y, width, height = desktop.geometry(window)
        print(f"the installed program shows its main menu: window {window:#x}, {width} x {height}")
        return 0
    except (xsession.Timeout, RuntimeError) as fault:
        print(f"{program}: {fault}")
        return 1
    finally:
        game.stop()
        server.stop()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
