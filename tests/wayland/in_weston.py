#!/usr/bin/python3
"""Runs a Qt test program on a headless weston of its own and judges it: it passes when the
program passes and neither it nor Qt has written a warning (nothing on stderr, no QWARN,
QCRITICAL or QFATAL line in its log).

    in_weston.py --test BINARY [--game BINARY] [--shots DIR]

With --game, the game's own program is first started there as a player starts it, and must
still be running, silent, after its start-up (it is then ended).

weston gets a runtime folder of its own (XDG_RUNTIME_DIR in a temporary folder), so it meets
no other compositor. With --shots, each screen the program shoots (ZORGALY_WAYLAND_SHOTS) is cut
out of the whole output, by its difference from the empty desktop, into DIR/NAME.png, and must
show the window's whole size (all of it on the output). Exit 77
(skipped) where weston or Qt's Wayland platform is missing."""

import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
SOCKET = "zorgaly-test"
# The desktop shell's panel along the top of the output: its clock changes between shots.
PANEL_HEIGHT = 32


def wayland_plugin_present():
    return bool(glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so"))


# No fading in or out, so that a shot shows the screen that is up and not the one leaving; a
# plain background, so that what differs from the empty desktop is the window.
WESTON_INI = """[core]
idle-time=0

[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none
background-color=0xff3a6ea5
"""


def start_weston(runtime, log_path, shots):
    config = os.path.join(runtime, "weston.ini")
    with open(config, "w") as ini:
        ini.write(WESTON_INI)
    command = ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", f"--config={config}",
               "--width=1280", "--height=1024"]
    if shots:
        # A renderer, so that there is a picture to shoot; --debug lets the screenshooter in.
        command += ["--use-pixman", "--debug"]
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("DISPLAY", None)
    log = open(log_path, "w")
    weston = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    deadline = time.monotonic() + 10
    while not os.path.exists(os.path.join(runtime, SOCKET)):
        if weston.poll() is not None or time.monotonic() > deadline:
            raise RuntimeError(f"weston did not start; see {log_path}")
        time.sleep(0.02)
    return weston


def shoot_empty_desktop(env, folder):
    os.makedirs(folder, exist_ok=True)
    # The desktop shell draws its background and panel a moment after the socket appears.
    time.sleep(1.0)
    subprocess.run(["weston-screenshooter"], env=env, cwd=folder, check=True, timeout=10)


def only_png(folder):
    found = glob.glob(os.path.join(folder, "*.png"))
    if len(found) != 1:
        raise RuntimeError(f"{len(found)} screenshots in {folder}")
    return found[0]


def cut_windows(raw, out_dir):
    """Each shot cut to the box where it differs from the empty desktop: the window on it. That
    box must be the window's whole size: the compositor placed all of it on the output. Returns
    the windows that were not."""
    from PIL import Image, ImageChops

    empty = Image.open(only_png(os.path.join(raw, "00-desktop"))).convert("RGB")
    os.makedirs(out_dir, exist_ok=True)
    cut_off = []
    for name in sorted(os.listdir(raw)):
        if name == "00-desktop":
            continue
        shot = Image.open(only_png(os.path.join(raw, name))).convert("RGB")
        difference = ImageChops.difference(shot, empty)
        difference.paste((0, 0, 0), (0, 0, shot.width, PANEL_HEIGHT))
        box = difference.getbbox()
        if not box:
            raise RuntimeError(f"{name}: nothing on the desktop")
        shot.crop(box).save(os.path.join(out_dir, name.split("-", 1)[1] + ".png"))
        seen = (box[2] - box[0], box[3] - box[1])
        with open(os.path.join(raw, name, "size")) as size_file:
            size = tuple(int(v) for v in size_file.read().split())
        print(f"in_weston: {name} at {box[0]},{box[1]}, {seen[0]} x {seen[1]} on the output, window {size[0]} x {size[1]}")
        if seen != size:
            cut_off.append(name)
    return cut_off


def game_starts_quietly(game, env, seconds=2.0):
    """The real program on the compositor: running after its start, nothing on its outputs."""
    process = subprocess.Popen([game], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    time.sleep(seconds)
    running = process.poll() is None
    if running:
        process.terminate()
    out, err = process.communicate(timeout=10)
    lines = [line for line in (out + err).splitlines() if line.strip()]
    for line in lines:
        print(f"in_weston: game: {line}")
    print(f"in_weston: the game {'ran' if running else f'exited with {process.returncode}'}, "
          f"{len(lines)} lines of output")
    return running and not lines


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--test", required=True)
    parser.add_argument("--game")
    parser.add_argument("--shots")
    args = parser.parse_args()
    if not shutil.which("weston") or not wayland_plugin_present():
        print("in_weston: weston or Qt's Wayland platform (qt6-wayland) is missing; skipped")
        return SKIPPED

    runtime = tempfile.mkdtemp(prefix="zorgaly-weston-")
    os.chmod(runtime, 0o700)
    weston = None
    try:
        weston = start_weston(runtime, os.path.join(runtime, "weston.log"), args.shots)
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")
        env.pop("DISPLAY", None)
        if args.game and not game_starts_quietly(args.game, env):
            print("in_weston: FAILED: the game did not start quietly on Wayland")
            return 1
        raw = os.path.join(runtime, "shots")
        if args.shots:
            shoot_empty_desktop(env, os.path.join(raw, "00-desktop"))
            env["ZORGALY_WAYLAND_SHOTS"] = raw
        result = subprocess.run([args.test], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                timeout=120)
        sys.stdout.write(result.stdout)
        warnings = [line for line in result.stdout.splitlines() if line.startswith(("QWARN", "QCRITICAL", "QFATAL"))]
        warnings += [line for line in result.stderr.splitlines() if line.strip()]
        for line in warnings:
            print(f"in_weston: warning: {line}")
        if result.returncode != 0 or warnings:
            print(f"in_weston: FAILED (exit {result.returncode}, {len(warnings)} warning lines)")
            with open(os.path.join(runtime, "weston.log")) as log:
                sys.stdout.write(log.read()[-3000:])
            return 1
        if args.shots:
            cut_off = cut_windows(raw, args.shots)
            if cut_off:
                print(f"in_weston: FAILED: not wholly on the output: {', '.join(cut_off)}")
                return 1
        print("in_weston: passed, no warning")
        return 0
    finally:
        if weston and weston.poll() is None:
            os.killpg(weston.pid, signal.SIGTERM)
            try:
                weston.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(weston.pid, signal.SIGKILL)
                weston.wait()
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
