"""What every test of the real program is built on, whichever desktop it plays on (X with or
without a window manager, an accessibility bus, Wine, Weston): its command line, its checks
printed one a line, the play that breaks off counted as one failure more, what is started torn
down whatever happens, and its exit status (0 every check passed, 1 one failed, 77 skipped).
"""

import argparse
import contextlib
import os
import signal
import sys
import time
import traceback

SKIPPED = 77


class Checks:
    """The checks as they pass or fail, one line each. A check whose text ends with one of QUIET
    is printed only where it fails: checks made on every object would drown the others."""

    QUIET = ()

    def __init__(self):
        self.failures = []
        self.began = time.monotonic()

    def check(self, passed, what):
        if not passed or not (self.QUIET and what.endswith(self.QUIET)):
            print(f"{'ok  ' if passed else 'FAIL'} {what}", flush=True)
        if not passed:
            self.failures.append(what)
        return passed

    def exit_status(self, *notes):
        """The closing lines (notes first, then the count and the time) and the exit status."""
        for note in notes:
            print(f"     {note}")
        print(f"     {len(self.failures)} failed, in {time.monotonic() - self.began:.1f} s", flush=True)
        return 1 if self.failures else 0


@contextlib.contextmanager
def counted(checks, what="the play", picture=None):
    """A window that never came or a game that crashed: the reason printed and one failure
    more, and picture() (a screenshot, say) taken where it can still be."""
    try:
        yield
    except Exception as error:
        traceback.print_exc()
        checks.check(False, f"{what} broke off: {error}")
        if picture:
            try:
                picture()
            except Exception:
                pass  # the display itself went away: the reason above says why


def command_line(doc, missing=(), assets=True, add_arguments=None):
    """The test's arguments (--game, --artifacts, --assets where it compares pictures, and what
    add_arguments adds), its artefacts' folder made, and a test runner's SIGTERM taken as an
    exit, so that the X server and the game go down with the test. None where the machine
    lacks what the test needs (`missing`, said on a "skipped" line)."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--game", required=True)
    if assets:
        parser.add_argument("--assets", required=True)
    parser.add_argument("--artifacts", required=True)
    if add_arguments:
        add_arguments(parser)
    args = parser.parse_args()
    if missing:
        print(f"skipped: missing {', '.join(missing)}")
        return None
    os.makedirs(args.artifacts, exist_ok=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    return args


def exit_status_of(game, timeout=5):
    """The game's exit status once it has ended, or a phrase for the check's line where it
    still runs."""
    from xsession import Timeout  # the Weston and Wine checks load this module without X tools
    try:
        return game.wait_exit(timeout=timeout)
    except Timeout:
        return "none: the game still runs"
