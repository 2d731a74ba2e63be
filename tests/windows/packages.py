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
    packages.py installer-folder --wine W --setup S --version 1.00 --work DIR
        installed silently into folders given by /D= (Cyrillic letters and spaces, plain
        ASCII, for every user): the game there and nowhere else, its entry and Start-menu
        entry naming it, removed again; the Cyrillic one under a Russian locale, where the
        entry starts the game (see README: Wine keeps the entry's target in the ANSI code page).
    packages.py installer-running --wine W --setup S --version 1.00 --work DIR
        with the installed game running: the silent uninstaller, started in place or as the
        entry says, and the silent installer over it fail and change nothing; once the game has
        ended, the uninstaller removes it all.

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
    env = dict(os.environ, **{"LC_ALL": UTF8_LOCALE, **extra})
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


def play_to_the_end(checks, desktop, shots, shot_name, ended, pid=None, timeout=60):
    """The main menu shown, the lab opened from it, "Выход" there ending the game."""
    window = desktop.wait_for_window(pid or "", MAIN_MENU, timeout=timeout) if pid else \
        wait_for_title(desktop, MAIN_MENU, timeout)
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
    """Wine processes of this prefix running the game: their command lines name zorgaly.exe
    (a game of another prefix, another run's, is none of this run's)."""
    return [pid for pid in filter(str.isdigit, os.listdir("/proc"))
            if "zorgaly.exe" in _command_line(pid).lower() and _in_this_prefix(pid)]


def _in_this_prefix(pid):
    try:
        environment = open(f"/proc/{pid}/environ", "rb").read().split(b"\0")
    except OSError:
        return False
    return f"WINEPREFIX={os.environ['WINEPREFIX']}".encode() in environment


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
            left = left_behind(before, folder)
            checks.check(not left, f"{mode}: nothing of the game is left behind {left or ''}")
    finally:
        server.stop()

# --- a folder of the player's own; a game running -----------------------------------------

RUSSIAN_LOCALE = "ru_RU.UTF-8"
# Each folder with the mode it is given for, and whether under a Russian locale.
CHOSEN_FOLDERS = [
    ("CurrentUser", "HKCU", r"C:\Игры для всех\Зоргалы 1.00", True),
    ("CurrentUser", "HKCU", r"C:\Games\Zorgaly", False),
    ("AllUsers", "HKLM", r"C:\Program Files\Tyldo Games\Zorgaly", False),
]


def run_command_line(args, line, env, timeout=120):
    """A Windows command line run as a player types it. NSIS takes /D= from the raw line (all
    the rest of it, spaces included, and only unquoted), while Wine, given the arguments one by
    one, quotes each that has a space; cmd /c hands the line on as it stands."""
    return subprocess.run([args.wine, "cmd", "/c", line], env=env, timeout=timeout).returncode


def russian_locale(work):
    """What a Russian player's Wine runs under: a Russian locale, whose ANSI code page (1251)
    spells Cyrillic names. Made in the work folder from libc's locale sources, so that this
    machine's locales stay as they are."""
    folder = os.path.abspath(os.path.join(work, "locales"))  # programs started elsewhere read it too
    target = os.path.join(folder, RUSSIAN_LOCALE)
    if not os.path.isdir(target):
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", target], stdout=subprocess.DEVNULL)
    if not os.path.isfile(os.path.join(target, "LC_CTYPE")):
        raise RuntimeError(f"localedef made no {RUSSIAN_LOCALE} in {folder}")
    return {"LOCPATH": folder, "LC_ALL": RUSSIAN_LOCALE}


def read_link(path):
    """What a .lnk file says of its target: the local path in its LinkInfo as bytes in the ANSI
    code page (and in UTF-16 where it has that too), its ID list's bytes, and its strings."""
    data = open(path, "rb").read()
    number = lambda at, size=4: int.from_bytes(data[at:at + size], "little")  # noqa: E731
    flags, at = number(0x14), 0x4c
    link = {"idlist": b"", "ansi_path": None, "unicode_path": None}
    if flags & 0x1:  # HasLinkTargetIDList
        link["idlist"] = data[at + 2:at + 2 + number(at, 2)]
        at += 2 + number(at, 2)
    if flags & 0x2:  # HasLinkInfo
        info = at
        local = info + number(info + 16)
        link["ansi_path"] = data[local:data.index(b"\0", local)]
        if number(info + 4) >= 0x24 and number(info + 28):
            start = info + number(info + 28)
            end = start
            while data[end:end + 2] != b"\0\0":
                end += 2
            link["unicode_path"] = data[start:end].decode("utf-16-le")
        at += number(info)
    unicode = bool(flags & 0x80)
    for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "workdir"), (0x20, "args"), (0x40, "icon")):
        if flags & bit:
            length = number(at, 2) * (2 if unicode else 1)
            text = data[at + 2:at + 2 + length].decode("utf-16-le" if unicode else "cp1252")
            link[name] = text.rstrip("\0")
            at += 2 + length
    return link


def new_links(before):
    return [os.path.join(os.environ["WINEPREFIX"], "drive_c", p) for p in prefix_files() - before
            if p.endswith(f"Start Menu/Programs/{NAME}.lnk")]


def left_behind(before, folder):
    """What the prefix holds now that it did not before, but the temporary folder (the
    uninstaller's copy of itself) and the folders the game's folder was made in."""
    install_root = on_drive_c(folder) if folder else ""
    return sorted(p for p in prefix_files() - before
                  if not re.search(r"(^|/)temp(/|$)", p, re.I) and not install_root.startswith(p + "/"))


def on_drive_c(folder):
    """A folder of the prefix as the paths prefix_files() gives, relative to drive_c."""
    drive = os.path.realpath(os.path.join(os.environ["WINEPREFIX"], "drive_c"))
    return os.path.relpath(os.path.realpath(folder), drive)


def uninstaller_copies():
    """The uninstaller runs from a copy of itself in a folder ~nsu*.tmp under the temporary
    folder, which the one started runs and leaves at once."""
    return [pid for pid in filter(str.isdigit, os.listdir("/proc"))
            if "~nsu" in _command_line(pid).lower() and _in_this_prefix(pid)]


def _command_line(pid):
    try:
        return open(f"/proc/{pid}/cmdline", "rb").read().replace(b"\0", b" ").decode(errors="replace")
    except OSError:
        return ""


def uninstall_as_the_entry_says(args, entry, env):
    """The uninstaller started as the system's list of programs starts it, and waited for
    until its copy has finished."""
    uninstall = shlex.split(entry.get("QuietUninstallString", "").replace("\\", "/"))
    if not uninstall:
        return False
    subprocess.run([args.wine, uninstall[0].replace("/", "\\")] + uninstall[1:], env=env, timeout=120)
    try:
        wait_until(lambda: not uninstaller_copies(), 60, "the uninstaller's copy to finish", interval=0.3)
    except Timeout:
        return False
    return True


def check_installer_folder(args, checks):
    server = XServer(log_path=os.path.join(args.work, "folder-xvfb.log"))
    try:
        desktop = Desktop(server.display)
        for mode, hive, chosen, russian in CHOSEN_FOLDERS:
            env = wine_env(server.display, WINEDEBUG="-all", **(russian_locale(args.work) if russian else {}))
            what = f"{mode} into {chosen}" + (f" ({RUSSIAN_LOCALE})" if russian else "")
            print(f"     -- installed {what}")
            before = prefix_files()
            status = run_command_line(args, f"{windows_path(args.setup)} /S /{mode} /D={chosen}", env)
            checks.check(status == 0, f"{what}: the installer's exit status is {status}")
            entry = registry_values(hive, env) or {}
            checks.check(entry.get("InstallLocation") == chosen,
                         f"{what}: the entry's InstallLocation is {entry.get('InstallLocation')!r}")
            folder = unix_path(chosen, env)
            checks.check(os.path.isfile(os.path.join(folder, "zorgaly.exe")), f"{what}: the game is in the folder")
            links = new_links(before)
            inside = on_drive_c(folder)
            outside = [p for p in left_behind(before, folder)
                       if p != inside and not p.startswith(inside + "/") and not p.endswith(f"/{NAME}.lnk")]
            checks.check(not outside, f"{what}: nothing of the game outside the folder {outside[:5] or ''}")
            checks.check(len(links) == 1, f"{what}: one Start-menu entry: {links}")
            if links:
                link = read_link(links[0])
                program = chosen + "\\zorgaly.exe"
                print(f"     the entry's LinkInfo path: {link['ansi_path']!r}, in UTF-16: {link['unicode_path']!r}")
                checks.check(link.get("icon") == program, f"{what}: the entry's icon is {link.get('icon')!r}")
                leaf = chosen.rsplit("\\", 1)[1].encode("utf-16-le")
                checks.check(leaf in link["idlist"], f"{what}: the entry's ID list names the folder in UTF-16")
                if russian:
                    checks.check(link["ansi_path"] == program.encode("cp1251"),
                                 f"{what}: the entry's LinkInfo path is the program's in code page 1251")
                subprocess.Popen([args.wine, "start", "/unix", links[0]], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
                # The first start under another locale takes longest: Wine sets the prefix up for it.
                play_to_the_end(checks, desktop, args.work, f"chosen-{mode}-{len(chosen)}-main-menu.png",
                                lambda: not game_processes(), timeout=150)
            checks.check(uninstall_as_the_entry_says(args, entry, env), f"{what}: the uninstaller finished")
            checks.check(not os.path.exists(os.path.join(folder, "zorgaly.exe")), f"{what}: the game is removed")
            checks.check(registry_values(hive, env) is None, f"{what}: the uninstall entry is gone")
            left = left_behind(before, folder)
            checks.check(not left, f"{what}: nothing of the game is left behind {left or ''}")
    finally:
        server.stop()


def installed_state(folder, hive, link, env):
    """Every file of the installed game with its size and time, the uninstall entry, the link."""
    files = {}
    for directory, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(directory, name)
            status = os.stat(path)
            files[os.path.relpath(path, folder)] = (status.st_size, status.st_mtime_ns)
    link_time = os.stat(link).st_mtime_ns if os.path.exists(link) else None
    return {"files": files, "entry": registry_values(hive, env), "link": link_time}


UNINSTALLER = "^Удаление Зоргалы"


def refuse_when_asked(args, desktop, line, env, checks):
    """The uninstaller run as a player runs it, in its window: "Удалить" pressed on its first
    page, it asks about the running game in a box of its own, which is answered with Cancel;
    then its window is closed. Gives the exit status."""
    def windows():
        found = desktop.xdotool("search", "--onlyvisible", "--name", UNINSTALLER, check=False)
        return [int(w) for w in found.stdout.split()]
    process = subprocess.Popen([args.wine, "cmd", "/c", line], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        first = wait_until(windows, 60, "the uninstaller's window", interval=0.2)
        desktop.focus(first[0])
        desktop.key("Return")
        asked = wait_until(lambda: [w for w in windows() if w not in first], 30, "the uninstaller's question",
                           interval=0.2)
        x, y, width, height = desktop.geometry(asked[0])
        desktop.grab().crop((x, y, x + width, y + height)).save(os.path.join(args.work, "asked.png"))
        checks.check(True, f"the uninstaller asks to close the game ({width} x {height})")
        desktop.focus(asked[0])
        desktop.key("Escape")
        wait_until(lambda: asked[0] not in windows(), 30, "the question to close", interval=0.2)
        desktop.focus(first[0])
        desktop.key("Return")
        return process.wait(timeout=60)
    finally:
        if process.poll() is None:
            process.kill()


def check_installer_running(args, checks):
    env = wine_env(WINEDEBUG="-all")
    server = XServer(log_path=os.path.join(args.work, "running-xvfb.log"))
    game = None
    try:
        desktop = Desktop(server.display)
        env["DISPLAY"] = server.display
        before = prefix_files()
        status = subprocess.run([args.wine, args.setup, "/S", "/CurrentUser"], env=env, timeout=120).returncode
        checks.check(status == 0, f"the installer's exit status is {status}")
        entry = registry_values("HKCU", env) or {}
        location = entry.get("InstallLocation", "")
        folder = unix_path(location, env) if location else ""
        links = new_links(before)
        if not checks.check(bool(folder) and len(links) == 1, f"installed into {location!r} with one entry {links}"):
            return
        installed = installed_state(folder, "HKCU", links[0], env)
        print(f"     {len(installed['files'])} files installed")

        game = subprocess.Popen([args.wine, os.path.join(folder, "zorgaly.exe")], env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        wait_for_title(desktop, MAIN_MENU)
        checks.check(True, "the game runs from the installed folder")
        attempts = [
            ("the silent uninstaller, in place", f"{location}\\uninstall.exe /CurrentUser /S _?={location}"),
            ("the silent installer over it", f"{windows_path(args.setup)} /S /CurrentUser"),
        ]
        for what, line in attempts:
            started = time.monotonic()
            status = run_command_line(args, line, env)
            checks.check(status != 0, f"{what}: the exit status is {status} while the game runs "
                                      f"({time.monotonic() - started:.1f} s)")
            changed = installed_state(folder, "HKCU", links[0], env) != installed
            checks.check(not changed, f"{what}: nothing changed")
        checks.check(uninstall_as_the_entry_says(args, entry, env), "the uninstaller as the entry says finished")
        checks.check(installed_state(folder, "HKCU", links[0], env) == installed,
                     "the uninstaller as the entry says: nothing changed")
        status = refuse_when_asked(args, desktop, f"{location}\\uninstall.exe /CurrentUser _?={location}", env, checks)
        checks.check(status != 0, f"the uninstaller, asked and cancelled: the exit status is {status}")
        checks.check(installed_state(folder, "HKCU", links[0], env) == installed,
                     "the uninstaller, asked and cancelled: nothing changed")
        checks.check(game.poll() is None, "the game still runs")

        play_to_the_end(checks, desktop, args.work, "running-main-menu.png", lambda: game.poll() is not None)
        checks.check(uninstall_as_the_entry_says(args, entry, env), "once the game has ended: the uninstaller finished")
        checks.check(not os.path.exists(folder), "once the game has ended: the game's folder is gone")
        checks.check(registry_values("HKCU", env) is None, "once the game has ended: the uninstall entry is gone")
        left = left_behind(before, folder)
        checks.check(not left, f"once the game has ended: nothing of the game is left behind {left or ''}")
    finally:
        if game and game.poll() is None:
            os.killpg(game.pid, signal.SIGKILL)
        server.stop()


CHECKS = {"zip": check_zip, "installer": check_installer, "installer-folder": check_installer_folder,
          "installer-running": check_installer_running}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("what", choices=list(CHECKS))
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
        CHECKS[args.what](args, checks)
    return checks.exit_status()


if __name__ == "__main__":
    sys.exit(main())
