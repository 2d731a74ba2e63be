#!/usr/bin/python3
"""Orca reading the game's web page: Debian's chromium on an X display of the test's own, its
accessibility tree on the session's accessibility bus, Orca started beside it as the desktop's
Orca test starts it (tests/e2e/orca_smoke.py), and a mutant made in the lab by mouse
(orca_page_driver.mjs). Passes when Orca's log of speech holds the mutant's name. Exit status
0 heard, 1 not, 77 (skipped) when the machine lacks Orca, the bus or a window manager.

    orca_page.py --node NODE --artifacts DIR     (ZORGALY_SITE and ZORGALY_TABLES as for the
                                                  other browser tests)
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

from harness import SKIPPED, Checks, counted  # noqa: E402

try:
    from a11y_session import Session, missing_tools, wait_until  # noqa: E402
    from orca_smoke import OrcaLog, start_orca  # noqa: E402
except ImportError as error:
    print(f"skipped: missing {error}")
    sys.exit(SKIPPED)

DRIVER = Path(__file__).resolve().parent / "orca_page_driver.mjs"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--node", required=True)
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()
    missing = missing_tools() + [tool for tool in ("orca", "chromium") if not shutil.which(tool)]
    if missing:
        print(f"skipped: missing {', '.join(missing)}")
        return SKIPPED
    os.makedirs(args.artifacts, exist_ok=True)
    # A test runner's SIGTERM taken as an exit, so that the X server and the browser go down too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    checks = Checks()
    with tempfile.TemporaryDirectory(prefix="zorgaly-orca-web-") as home:
        log = OrcaLog(os.path.join(args.artifacts, "orca-debug.log"))
        session = driver = None
        try:
            with counted(checks):
                session = Session(args.artifacts)
                driver = subprocess.Popen([args.node, str(DRIVER)], env=session.env, stdin=subprocess.PIPE,
                                          stdout=subprocess.PIPE, text=True)
                checks.check(driver.stdout.readline().strip() == "menu", "the page shows the main menu")
                start_orca(session, home, log)
                # The news is spoken only once Orca is reading the browser's window ("... - Chromium
                # frame"); on a busy machine that comes a while after Orca itself.
                wait_until(lambda: any("Chromium" in said for said in log.spoken()), 30, "Orca to read the browser")
                driver.stdin.write("go\n")
                driver.stdin.flush()
                line = driver.stdout.readline().strip()
                mutant = line.removeprefix("mutant ")
                if checks.check(line.startswith("mutant ") and mutant, f"the page made a mutant: {line!r}"):
                    heard = wait_until(lambda: next((s for s in log.spoken() if mutant in s), None), 20,
                                       f"Orca to say {mutant!r}")
                    checks.check(bool(heard), f"Orca said the mutant: {heard!r}")
        finally:
            if driver:
                driver.stdin.close()
                try:
                    driver.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    driver.kill()
            if session:
                session.stop()
            print("     Orca said: " + " | ".join(log.spoken()))
            log.close()
    return checks.exit_status()


if __name__ == "__main__":
    sys.exit(main())
