#!/usr/bin/python3
"""What a Windows player downloads, tried under Wine as a player would use it.

    packages.py zip --wine W --zip zorgaly-1.00-win64.zip --version 1.00 --work DIR
        unpacked into an empty folder: the program, Qt's libraries and plugins, the compiler's
        runtime and the licences are there; every library a file of it asks for is in the
        folder or is the system's; started from there, the game loads its libraries from that
        folder alone, shows the main menu and ends with "Выход" in the lab.
    packages.py installer --wine W --setup zorgaly-1.00-setup.exe --version 1.00 --work DIR
        installed silently for the player alone and for every user in turn: the Start-menu
        entry "Зоргалы" with the program's icon, the entry in the system's list of programs
        (name, version, icon, publisher), the game started from the entry; then removed by the
        uninstaller that entry names, and nothing of it left behind.

The Wine prefix is the caller's $WINEPREFIX (scripts/windows.sh makes a fresh one per run).
"""

import argparse
import glob
import os
import re
import shlex
import signal
import subprocess
import sys
import tempfile
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import Checks, counted  # noqa: E402
from pixels import Box  # noqa: E402
from xsession import UTF8_LOCALE, Desktop, Timeout, XServer, wait_until  # noqa: E402

import pefile  # noqa: E402

NAME = "Зоргалы"
MAIN_MENU = "^Зоргалы$"
LAB = "^Создай своего мутанта$"
MENU_LAB = Box.of_twips(240, 2520, 2295, 495)
LAB_EXIT = Box.of_twips(5160, 5700, 975, 375)
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorgaly"

PACKAGE_FILES = [
    "zorgaly.exe", "qt.conf", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
    "platforms/qwindows.dll", "imageformats/qgif.dll", "imageformats/qjpeg.dll",
    "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
    "licenses/qt/LGPL-3.0-only.txt", "licenses/qt/debian-copyright", "licenses/gcc-runtime.txt",
    "licenses/mingw-w64-winpthreads.txt", "licenses/zorgaly.txt",
]
# What each licence file must say, so that an empty or wrong file does not pass.
LICENCE_WORDS = {
    "licenses/qt/LGPL-3.0-only.txt": "GNU LESSER GENERAL PUBLIC LICENSE",
    "licenses/gcc-runtime.txt": "GCC RUNTIME LIBRARY EXCEPTION",
    "licenses/mingw-w64-winpthreads.txt": "winpthreads",
}


def wine_env(display=None, **extra):
    env = dict(os.environ, LC_ALL=UTF8_LOCALE, **extra)
    env.pop("WINEPATH", None)  # no Qt but the package's own
    env.pop("QT_QPA_PLATFORM", None)
    if display:
        env["DISPLAY"] = display
    return env


def system_dlls():
    folder = os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", "system32")
    return {name.lower() for name in os.listdir(folder)}


def is_system(dll, system):
    # API sets (api-ms-win-..., ext-ms-...) are names the system's loader maps onto its own
    # libraries; no file of that name need exist.
    return dll in system or dll.startswith(("api-ms-win-", "ext-ms-"))


def imports_of(path):
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
    return [entry.dll.decode().lower() for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])]


def play_to_the_end(checks, desktop, shots, shot_name, ended, pid=None):
    """The main menu shown, the lab opened from it, "Выход" there ending the game."""
    window = desktop.wait_for_window(pid or "", MAIN_MENU, timeout=60) if pid else wait_for_title(desktop, MAIN_MENU)
    x, y, width, height = desktop.geometry(window)
    desktop.grab().crop((x, y, x + width, y + height)).save(os.path.join(shots, shot_name))
    checks.check(True, f"the main menu is shown ({width} x {height})")
    desktop.click(*MENU_LAB.on_screen((x, y)).centre)
    lab = wait_for_title(desktop, LAB)
    lx, ly, _, _ = desktop.geometry(lab)
    checks.check(True, "the lab opens from the menu")
    desktop.click(*LAB_EXIT.on_screen((lx, ly)).centre)
    try:
        wait_until(ended, 15, "the game to end")
        checks.check(True, "\"Выход\" ends the game")
    except Timeout:
        checks.check(False, "\"Выход\" ends the game: it still runs 15 s later")


def wait_for_title(desktop, title, timeout=60):
    def found():
        result = desktop.xdotool("search", "--onlyvisible", "--name", title, check=False)
        return [int(w) for w in result.stdout.split()]
    return wait_until(found, timeout, f"a window titled /{title}/", interval=0.2)[0]


# --- the zip ------------------------------------------------------------------------------

def check_zip(args, checks):
    with zipfile.ZipFile(args.zip) as archive:
        names = archive.namelist()
        top = {name.split("/", 1)[0] for name in names}
        folder = os.path.splitext(os.path.basename(args.zip))[0]
        checks.check(top == {folder}, f"everything lies in one folder {folder}/: {sorted(top)}")
        work = tempfile.mkdtemp(dir=args.work)
        archive.extractall(work)
    root = os.path.join(work, folder)
    for name in PACKAGE_FILES:
        checks.check(os.path.isfile(os.path.join(root, name)), f"the zip holds {name}")
    for name, words in LICENCE_WORDS.items():
        path = os.path.join(root, name)
        text = open(path, encoding="utf-8", errors="replace").read() if os.path.isfile(path) else ""
        checks.check(words.lower() in text.lower(), f"{name} says \"{words}\"")
    print(f"     {len(names)} entries, {os.path.getsize(args.zip) / 1e6:.1f} MB")

    system = system_dlls()
    shipped = {os.path.basename(p).lower() for p in glob.glob(os.path.join(root, "**", "*.dll"), recursive=True)}
    for path in sorted(glob.glob(os.path.join(root, "**", "*.[de][lx][le]"), recursive=True)):
        missing = [dll for dll in imports_of(path) if dll not in shipped and not is_system(dll, system)]
        checks.check(not missing, f"{os.path.relpath(path, root)}: every library it asks for is there {missing or ''}")

    server = XServer(log_path=os.path.join(args.work, "zip-xvfb.log"))
    log = os.path.join(args.work, "zip-game.log")
    try:
        desktop = Desktop(server.display)
        with open(log, "wb") as out:
            game = subprocess.Popen([args.wine, os.path.join(root, "zorgaly.exe")], cwd=args.work,
                                    env=wine_env(server.display, WINEDEBUG="+loaddll"),
                                    stdin=subprocess.DEVNULL, stdout=out, stderr=out, start_new_session=True)
        try:
            play_to_the_end(checks, desktop, args.work, "zip-main-menu.png", lambda: game.poll() is not None)
            checks.check(game.poll() == 0, f"the game's exit status is {game.poll()}")
        finally:
            if game.poll() is None:
                os.killpg(game.pid, signal.SIGKILL)
    finally:
        server.stop()
    # Wine names each library it loads and whether it is the program's own (native) or Wine's.
    loaded = re.findall(r'Loaded L"([^"]+)" at \S+: native', open(log, encoding="utf-8", errors="replace").read())
    windows_root = "z:" + root.replace("/", "\\").lower()
    outside = [p for p in loaded if not p.replace("\\\\", "\\").lower().startswith(windows_root)]
    checks.check(bool(loaded) and not outside,
                 f"the game loaded its {len(loaded)} libraries from the unpacked folder alone {outside or ''}")


# --- the installer ------------------------------------------------------------------------

def registry_values(hive, env):
    """The game's uninstall entry under HKCU or HKLM as {name: value}, or None. reg export
    writes UTF-16, which keeps the Russian name whatever Wine's code page is."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "entry.reg")
        status = subprocess.run(["wine", "reg", "export", f"{hive}\\{UNINSTALL_KEY}", windows_path(out), "/y"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        if status != 0 or not os.path.exists(out):
            return None
        text = open(out, "rb").read().decode("utf-16")
    values = {}
    for match in re.finditer(r'^"([^"]+)"=(?:dword:([0-9a-f]+)|"((?:[^"\\]|\\.)*)")', text, re.M):
        name, dword, string = match.groups()
        values[name] = int(dword, 16) if dword is not None else re.sub(r"\\(.)", r"\1", string)
    return values


def windows_path(path):
    """A path of this machine as Windows programs under Wine see it (Z: is the root)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def unix_path(path, env):
    return subprocess.run(["winepath", "-u", path], env=env, capture_output=True, text=True,
                          check=True).stdout.strip()


def game_processes():
    """Wine processes running the game: their command lines name zorgaly.exe."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            command = open(f"/proc/{pid}/cmdline", "rb").read().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        if "zorgaly.exe" in command.lower():
            found.append(pid)
    return found


def prefix_files():
    root = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    return {os.path.relpath(os.path.join(d, f), root) for d, _, files in os.walk(root) for f in files} | \
           {os.path.relpath(d, root) for d, _, _ in os.walk(root)}


def check_installer(args, checks):
    env = wine_env(WINEDEBUG="-all")
    server = XServer(log_path=os.path.join(args.work, "installer-xvfb.log"))
    try:
        desktop = Desktop(server.display)
        env["DISPLAY"] = server.display
        for mode, hive in (("CurrentUser", "HKCU"), ("AllUsers", "HKLM")):
            print(f"     -- installed for {'the player alone' if mode == 'CurrentUser' else 'every user'} (/{mode})")
            before = prefix_files()
            status = subprocess.run([args.wine, args.setup, "/S", f"/{mode}"], env=env, timeout=120).returncode
            checks.check(status == 0, f"{mode}: the installer's exit status is {status}")
            entry = registry_values(hive, env) or {}
            checks.check(bool(entry), f"{mode}: the uninstall entry is in {hive}\\{UNINSTALL_KEY}")
            for name, wanted in (("DisplayName", NAME), ("DisplayVersion", args.version), ("Publisher", "Tyldo")):
                checks.check(entry.get(name) == wanted, f"{mode}: {name} {entry.get(name)!r}, wanted {wanted!r}")
            location = entry.get("InstallLocation", "")
            checks.check(entry.get("DisplayIcon", "").lower() == (location + "\\zorgaly.exe,0").lower(),
                         f"{mode}: DisplayIcon {entry.get('DisplayIcon')!r} is the program's icon")
            folder = unix_path(location, env) if location else ""
            checks.check(bool(folder) and os.path.isfile(os.path.join(folder, "zorgaly.exe")),
                         f"{mode}: the game is installed in {location!r}")

            links = [p for p in prefix_files() - before if p.endswith(f"Start Menu/Programs/{NAME}.lnk")]
            checks.check(len(links) == 1, f"{mode}: one Start-menu entry \"{NAME}\": {links}")
            if links:
                link = os.path.join(os.environ["WINEPREFIX"], "drive_c", links[0])
                data = open(link, "rb").read()
                has_icon = bool(int.from_bytes(data[0x14:0x18], "little") & 0x40)  # HasIconLocation
                checks.check(has_icon and "zorgaly.exe".encode("utf-16-le") in data,
                             f"{mode}: the entry carries the program's icon")
                subprocess.Popen([args.wine, "start", "/unix", link], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
                play_to_the_end(checks, desktop, args.work, f"installed-{mode}-main-menu.png",
                                lambda: not game_processes())

            uninstall = shlex.split(entry.get("QuietUninstallString", "").replace("\\", "/"))
            checks.check(bool(uninstall), f"{mode}: a quiet uninstall command {entry.get('QuietUninstallString')!r}")
            if uninstall:
                command = [args.wine, uninstall[0].replace("/", "\\")] + uninstall[1:]
                subprocess.run(command, env=env, timeout=120)
                # The uninstaller runs from a copy of itself, which the first one starts and leaves.
                try:
                    wait_until(lambda: not os.path.exists(folder) and registry_values(hive, env) is None, 30,
                               "the uninstaller to finish", interval=0.5)
                except Timeout:
                    pass
            checks.check(not os.path.exists(folder), f"{mode}: the game's folder is gone")
            checks.check(registry_values(hive, env) is None, f"{mode}: the uninstall entry is gone")
            # Only the temporary folder may keep something (the uninstaller's copy of itself), and
            # the system's folder for programs that the game's folder was made in.
            drive = os.path.realpath(os.path.join(os.environ["WINEPREFIX"], "drive_c"))
            install_root = os.path.relpath(os.path.realpath(folder), drive) if folder else ""
            left = sorted(p for p in prefix_files() - before
                          if not re.search(r"(^|/)temp(/|$)", p, re.I) and not install_root.startswith(p + "/"))
            checks.check(not left, f"{mode}: nothing of the game is left behind {left or ''}")
    finally:
        server.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("what", choices=["zip", "installer"])
    parser.add_argument("--wine", required=True)
    parser.add_argument("--zip")
    parser.add_argument("--setup")
    parser.add_argument("--version", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    if not os.environ.get("WINEPREFIX"):
        print("FAIL no WINEPREFIX: run through scripts/windows.sh")
        return 1
    os.makedirs(args.work, exist_ok=True)
    checks = Checks()
    with counted(checks, args.what):
        (check_zip if args.what == "zip" else check_installer)(args, checks)
    return checks.exit_status()


if __name__ == "__main__":
    sys.exit(main())
