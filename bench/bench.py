#!/usr/bin/env python3
"""Runs every benchmark of the game and writes docs/performance.md. Needs an X display (run.sh
starts one with xvfb-run) and a build tree with the bench targets.

Shorter runs for a quick look: BENCH_QUICK=1 (the report then says so)."""

import argparse
import datetime
import os
import platform
import subprocess
import sys
from pathlib import Path

# The source tree stays as it is: no bytecode beside the scripts.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import figures  # noqa: E402
import game_tables  # noqa: E402
import measure  # noqa: E402
import report  # noqa: E402
import web  # noqa: E402

FULL = {"pairs": 40, "warmups": 3, "memory_pairs": 7, "idle_s": 10, "cadence_s": 60, "cycles": 60000, "runs": 5,
        "monkey_events": 200000, "web_pairs": 30, "web_warmups": 3, "web_rounds": 40}
QUICK = {"pairs": 6, "warmups": 1, "memory_pairs": 2, "idle_s": 3, "cadence_s": 8, "cycles": 5000, "runs": 2,
         "monkey_events": 20000, "web_pairs": 4, "web_warmups": 1, "web_rounds": 3}


def _cpu_model():
    for line in Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            return line.split(":", 1)[1].strip()
    return platform.processor() or "unknown"


def _mem_total():
    for line in Path("/proc/meminfo").read_text().splitlines():
        if line.startswith("MemTotal:"):
            return f"{int(line.split()[1]) / 1024 / 1024:.1f} GiB"
    return "unknown"


def _output(command):
    try:
        return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                              check=False).stdout.strip()
    except OSError:
        return ""


def _cache(build, key):
    for line in (build / "CMakeCache.txt").read_text().splitlines():
        if line.startswith(key + ":"):
            return line.split("=", 1)[1]
    return ""


def machine(build, source, settings, quick):
    compiler = _cache(build, "CMAKE_CXX_COMPILER")
    return {
        "Date (UTC)": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M"),
        "Processors (nproc)": len(os.sched_getaffinity(0)),
        "CPU": _cpu_model(),
        "Memory": _mem_total(),
        "Kernel": platform.release(),
        "Qt": _output(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"]) or "unknown",
        "Compiler": _output([compiler, "--version"]).splitlines()[0] if compiler else "unknown",
        "Build type": _cache(build, "CMAKE_BUILD_TYPE"),
        "Display": "Xvfb, " + (_output(["xdpyinfo"]).split("dimensions:")[-1].split("pixels")[0].strip() or "?"),
        "Commit": _output(["git", "-C", str(source), "rev-parse", "--short", "HEAD"]) or "unknown",
        "Run": ("QUICK (shortened runs, not for the record): " if quick else "") +
               f"{settings['pairs']} start-up pairs, {settings['memory_pairs']} memory pairs, "
               f"{settings['idle_s']} s idle, {settings['cadence_s']} s of shots, {settings['runs']} headless runs; in the "
               f"browser {settings['web_pairs']} start-up rounds, {settings['web_rounds']} rounds of shots",
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, type=Path)
    parser.add_argument("--source", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--site", required=True, type=Path, help="the built site (scripts/web.sh builds it)")
    args = parser.parse_args()
    quick = os.environ.get("BENCH_QUICK") == "1"
    settings = QUICK if quick else FULL
    game = args.build / "bench" / "zorgaly-bench-game"
    tables = game_tables.GameTables(args.build / "tools" / "tables" / "zorgaly-tables")
    baseline = args.build / "bench" / "zorgaly-bench-baseline"

    def step(text):
        print(f"bench: {text}", flush=True)

    step("start-up")
    watcher = args.build / "bench" / "zorgaly-bench-mapwatch"
    start_up = figures.start_up(measure.start_up(game, baseline, watcher, settings["pairs"], settings["warmups"]))
    step("memory")
    memory_runs, pictures = measure.memory(game, baseline, settings["memory_pairs"])
    memory = figures.memory(memory_runs, pictures)
    step(f"idle ({settings['idle_s']} s)")
    idle_runs, resident = measure.idle(game, baseline, tables["screens"], settings["idle_s"])
    idle = figures.idle(idle_runs, tables["screens"], tables["battle"]["form"])
    step(f"cadence ({settings['cadence_s']} s of shots)")
    shots = measure.cadence(game, settings["cadence_s"])
    cadence, tick_work = figures.cadence(shots), figures.tick_work(shots)
    step("headless speed")
    headless = figures.headless(measure.headless(args.build / "tools" / "scenario" / "zorgaly-scenario",
                                                 args.build / "tools" / "monkey" / "zorgaly-monkey", tables,
                                                 args.build / "bench" / "work", settings["cycles"],
                                                 settings["runs"], settings["monkey_events"]))

    step(f"browser ({settings['web_pairs']} start-up pairs, {settings['web_rounds']} rounds of shots)")
    browser = web.figures(web.measure(args.site, tables.tool, settings["web_pairs"], settings["web_warmups"],
                                      settings["web_rounds"]), tables["tick_ms"])

    kinds = sorted(set(resident["tour"]) | set(resident["baseline"]),
                   key=lambda k: -(resident["tour"].get(k, 0) - resident["baseline"].get(k, 0)))
    rows = [(k, resident["tour"].get(k, 0), resident["baseline"].get(k, 0)) for k in kinds]
    rows.append(("total", sum(resident["tour"].values()), sum(resident["baseline"].values())))
    results = {"start_up": start_up, "memory": memory, "cadence": cadence, "tick_work": tick_work, "idle": idle,
               "headless": headless, "resident": rows, "browser": browser}
    findings_file = Path(__file__).resolve().parent.parent / "docs" / "performance-findings.md"
    findings = findings_file.read_text() if findings_file.exists() else ""
    report.write(args.out, machine(args.build, args.source, settings, quick), results, findings)

    missed = [g for part in ("start_up", "memory", "cadence", "tick_work", "idle", "browser") for g in results[part]["goals"]
              if not g["met"]]
    step(f"wrote {args.out}")
    for g in missed:
        step(f"missed: {g['name']}: {g['measured']} (goal {g['goal']})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
