"""The runs: each starts a measured program, reads what it reports and what the kernel says of
it, and returns raw numbers. Figures and goals are worked out in figures.py."""

import os
import signal
import subprocess
import time
from pathlib import Path

import long_battle

X_ENV = {"QT_QPA_PLATFORM": "xcb"}


def _env(**extra):
    env = dict(os.environ, **X_ENV)
    env.update({k: str(v) for k, v in extra.items()})
    return env


def _lines(text, key):
    """The fields after `key` on every line of `text` that starts with it."""
    return [line.split()[1:] for line in text.splitlines() if line.split()[:1] == [key]]


def _spawn_timed(command, env, timeout=60):
    """Runs a program to its end. Returns (its output, the monotonic time of its exec in ns, the
    time it was reaped). The start is read in the child itself, just before exec, so the
    harness's own fork is not counted."""
    read_end, write_end = os.pipe()

    def mark_exec():
        os.write(write_end, str(time.monotonic_ns()).encode())

    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               preexec_fn=mark_exec)
    os.close(write_end)
    out, _ = process.communicate(timeout=timeout)
    reaped = time.monotonic_ns()
    started = int(os.read(read_end, 64))
    os.close(read_end)
    if process.returncode != 0:
        raise RuntimeError(f"{command[0]} exited with {process.returncode}")
    return out.decode(), started, reaped


def start_up(game, baseline, watcher, pairs, warmups):
    """Exec to first frame (inside: the program's own probe), exec to the X server's map of its
    window (outside: the watcher, as a window manager sees it), and the whole process, of game and
    baseline run in turn; both measures come from the same run. Each pair alternates which goes
    first, so neither always finds the caches as the other left them."""
    runs = {"game": [], "baseline": []}
    windows = {}
    for i in range(warmups + pairs):
        order = [("game", game), ("baseline", baseline)]
        if i % 2:
            order.reverse()
        for name, program in order:
            out, _, reaped = _spawn_timed([watcher, program], _env(ZORGALY_BENCH="first-frame"))
            started = int(_lines(out, "exec")[0][0])
            mapped = int(_lines(out, "map")[0][0])
            first_frame = int(_lines(out, "first-frame")[0][0])
            width, height, *title = _lines(out, "first-window")[0]
            windows[name] = {"width": int(width), "height": int(height), "title": " ".join(title)}
            if i >= warmups:
                runs[name].append({"first_frame_ms": (first_frame - started) / 1e6,
                                   "map_ms": (mapped - started) / 1e6,
                                   "whole_ms": (reaped - started) / 1e6})
    runs["windows"] = windows
    return runs


def memory(game, baseline, pairs):
    runs = {"game": [], "baseline": []}
    pictures = None
    for _ in range(pairs):
        for name, program in (("game", game), ("baseline", baseline)):
            out, _, _ = _spawn_timed([program], _env(ZORGALY_BENCH="memory"))
            stages = {s: {"hwm_kb": int(h), "rss_kb": int(r)} for s, h, r in _lines(out, "memory")}
            runs[name].append(stages)
            if name == "game":
                pictures = {
                    "shown": [(f, r, int(w), int(h)) for f, r, w, h in _lines(out, "picture")],
                    "shown_bytes": int(_lines(out, "shown-pictures-bytes")[0][0]),
                    "designed_bytes": int(_lines(out, "designed-pictures-bytes")[0][0]),
                }
    return runs, pictures


def _task_figures(pid):
    """Context switches and CPU time of every thread of a process. CPU comes from schedstat (ns
    on the CPU) and, as the kernel's coarser accounting, from stat's utime + stime (ticks)."""
    switches = cpu_ns = ticks = 0
    names = []
    for task in Path(f"/proc/{pid}/task").iterdir():
        status = (task / "status").read_text()
        for line in status.splitlines():
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                switches += int(line.split()[1])
        cpu_ns += int((task / "schedstat").read_text().split()[0])
        stat = (task / "stat").read_text()
        fields = stat[stat.rindex(")") + 2:].split()
        ticks += int(fields[11]) + int(fields[12])
        names.append((task / "comm").read_text().strip())
    return {"switches": switches, "cpu_ns": cpu_ns, "ticks": ticks, "threads": sorted(names)}


def _resident_by_kind(pid, program):
    """Resident kB of a process by what its memory holds, from /proc/PID/smaps."""
    kinds = {}
    kind = None
    for line in Path(f"/proc/{pid}/smaps").read_text().splitlines():
        fields = line.split()
        if "-" in fields[0] and len(fields) >= 5 and not fields[0].endswith(":"):
            path = fields[5] if len(fields) > 5 else ""
            if path.startswith(("/memfd:xorg", "/SYSV")):
                kind = "window surfaces, shared with the X server"
            elif path in ("", "[heap]", "[stack]") or path.startswith("[anon"):
                kind = "heap and other private memory"
            elif path == str(program):
                kind = "the program file (code, built-in pictures)"
            elif path.startswith("/usr/share/fonts/"):
                kind = "font files"
            elif "imageformats" in path or "libjpeg" in path or "libpng" in path:
                kind = "picture decoders"
            elif "libQt6" in path:
                kind = "Qt libraries"
            else:
                kind = "other libraries and files"
        elif fields[0] == "Rss:":
            kinds[kind] = kinds.get(kind, 0) + int(fields[1])
    return kinds


def idle(game, baseline, screens, seconds, settle_s=1.0):
    """Every screen of the game and the baseline, each in a process of its own, left alone with
    no timer enabled; the kernel's counts are read before and after. The "tour" process has
    shown all three screens (it rests on the battle) and, with the baseline, is also where the
    memory is broken down by kind."""
    subjects = ([("baseline", baseline, {})] + [(s, game, {"ZORGALY_BENCH_SCREEN": s}) for s in screens] +
                [("tour", game, {})])
    processes = []
    try:
        for name, program, extra in subjects:
            p = subprocess.Popen([program], env=_env(ZORGALY_BENCH="idle", **extra), stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL)
            processes.append((name, p))
        for name, p in processes:
            line = p.stdout.readline().decode()
            while line and line.split()[:1] != ["ready"]:
                line = p.stdout.readline().decode()
            if not line:
                raise RuntimeError(f"the idle run of {name} ended before it was ready")
        time.sleep(settle_s)
        before = {name: _task_figures(p.pid) for name, p in processes}
        time.sleep(seconds)
        after = {name: _task_figures(p.pid) for name, p in processes}
        resident = {name: _resident_by_kind(p.pid, program) for (name, p), (_, program, _) in zip(processes, subjects)
                    if name in ("baseline", "tour")}
    finally:
        for _, p in processes:
            p.send_signal(signal.SIGTERM)
        for _, p in processes:
            p.wait(timeout=10)
    runs = {name: {"switches": after[name]["switches"] - before[name]["switches"],
                   "cpu_ns": after[name]["cpu_ns"] - before[name]["cpu_ns"],
                   "ticks": after[name]["ticks"] - before[name]["ticks"],
                   "threads": after[name]["threads"], "seconds": seconds} for name, _ in processes}
    return runs, resident


def cadence(game, seconds):
    out, _, _ = _spawn_timed([game], _env(ZORGALY_BENCH="cadence", ZORGALY_BENCH_SECONDS=seconds),
                             timeout=seconds + 60)
    flights = [{"kind": k, "picture": p, "width": int(w), "height": int(h), "left": float(l), "top": float(t),
                "enabled_ns": int(e), "expected": int(x)} for _, k, p, w, h, l, t, e, x in _lines(out, "flight")]
    ticks = [{"flight": int(f), "at_ns": int(a), "cpu_ns": int(c), "thread_cpu_ns": int(tc), "painted_px": int(p),
              "changed_px": int(ch)} for f, a, c, tc, p, ch in _lines(out, "tick")]
    window_px = int(_lines(out, "window-px")[0][0])
    tick_ms = float(_lines(out, "tick-ms")[0][0])
    return {"flights": flights, "ticks": ticks, "window_px": window_px, "tick_ms": tick_ms, "seconds": seconds}


def _timed(command, runs):
    """Wall seconds of each run of a command, and its output of the last run."""
    times, out = [], ""
    for _ in range(runs):
        start = time.monotonic_ns()
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
        times.append((time.monotonic_ns() - start) / 1e9)
        out = result.stdout.decode()
        if result.returncode != 0:
            raise RuntimeError(f"{command[0]} failed:\n{out[-2000:]}")
    return times, out


def headless(scenario_runner, monkey, tables, work_dir, cycles, runs, monkey_events):
    work_dir.mkdir(parents=True, exist_ok=True)
    text, ticks, inputs = long_battle.long_battle(tables, cycles)
    long_file = work_dir / "long-battle.scenario"
    long_file.write_text(text)
    empty_file = work_dir / "start-only.scenario"
    empty_file.write_text(f"expect shown {tables['menu']['form']}\n")
    long_times, long_out = _timed([str(scenario_runner), str(long_file)], runs)
    empty_times, _ = _timed([str(scenario_runner), str(empty_file)], runs)
    monkey_out = [_timed([str(monkey), "--seed", "1", "--events", str(monkey_events)], 1)[1] for _ in range(runs)]
    rates = []
    for out in monkey_out:
        summary = [line for line in out.splitlines() if line.endswith("events/s")][-1]
        rates.append(int(summary.split()[-2]))
    return {"ticks": ticks, "tick_ms": tables["tick_ms"], "inputs": inputs, "lines": text.count("\n"), "long_s": long_times,
            "start_s": empty_times, "verdict": long_out.strip().splitlines()[-1],
            "monkey_events": monkey_events, "monkey_rates": rates}
