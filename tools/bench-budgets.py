#!/usr/bin/env python3
"""Runs the benchmarks and prints each figure against its budget, marking those over it.

usage: tools/bench-budgets.py [--build build/release] [--no-build] [--filter REGEX]

Builds the content and `tovik_bench` in the release preset (unless --no-build), runs the
benchmarks, and reads each one's budget from the run's context, where bench/Budget.h puts it
("budget NAME", in seconds). A budget named "A" holds for the runs "A" and "A/...", the longest name that matches
winning. Each run's wall-clock time per iteration is compared, the median of a run repeated.
Marked: OVER (more than its budget), NO BUDGET (a benchmark that names none), FAILED (a
benchmark that could not run). The exit status is 1 when any is marked, so the tool can gate a
release; it is no part of the test run, which never measures speed.
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SECONDS_PER_UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
BUDGET_KEY = re.compile(r"^budget (.+)$")


DEFAULT_BUILD = ROOT / "build" / "release"


def build(folder):
    if folder.resolve() == DEFAULT_BUILD:
        subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True,
                       stdout=subprocess.DEVNULL)
    # The game and start-up benchmarks play the built content.
    subprocess.run(["cmake", "--build", str(folder), "--target", "content", "tovik_bench"],
                   cwd=ROOT, check=True)


def run(executable, name_filter):
    with tempfile.TemporaryDirectory(prefix="tovik-bench-") as scratch:
        report = pathlib.Path(scratch) / "report.json"
        command = [str(executable), f"--benchmark_out={report}", "--benchmark_out_format=json"]
        if name_filter:
            command.append(f"--benchmark_filter={name_filter}")
        # The console report shows the runs as they go; the JSON one is read afterwards.
        subprocess.run(command, cwd=ROOT, check=True)
        return json.loads(report.read_text())


def budgets_of(context):
    budgets = {}
    for key, value in context.items():
        match = BUDGET_KEY.match(key)
        if match:
            budgets[match.group(1)] = float(value)
    return budgets


def budget_for(run_name, budgets):
    matching = [name for name in budgets if run_name == name or run_name.startswith(name + "/")]
    return budgets[max(matching, key=len)] if matching else None


def figures(benchmarks):
    """One row per run: its median when it was repeated, else its only iteration row."""
    repeated = {b["run_name"] for b in benchmarks if b.get("run_type") == "aggregate"}
    for entry in benchmarks:
        aggregate = entry.get("run_type") == "aggregate"
        if aggregate and entry.get("aggregate_name") != "median":
            continue
        if not aggregate and entry["run_name"] in repeated:
            continue
        yield entry


def formatted(seconds, unit):
    return f"{seconds / SECONDS_PER_UNIT[unit]:,.3f} {unit}"


def report(results):
    """Prints the table; gives how many rows are marked."""
    budgets = budgets_of(results.get("context", {}))
    rows = []
    marked = 0
    for entry in figures(results.get("benchmarks", [])):
        name = entry["run_name"]
        unit = entry.get("time_unit", "ns")
        budget = budget_for(name, budgets)
        if entry.get("error_occurred"):
            rows.append((name, "-", "-", "FAILED: " + entry.get("error_message", "")))
            marked += 1
            continue
        measured = entry["real_time"] * SECONDS_PER_UNIT[unit]
        if budget is None:
            rows.append((name, formatted(measured, unit), "-", "NO BUDGET"))
            marked += 1
            continue
        over = measured > budget
        marked += over
        rows.append((name, formatted(measured, unit), formatted(budget, unit),
                     f"{measured / budget:.0%}" + (" OVER" if over else "")))
    headings = ("benchmark", "measured", "budget", "of budget")
    widths = [max(len(row[i]) for row in rows + [headings]) for i in range(3)]
    print()
    for row in [headings] + rows:
        print(f"{row[0]:<{widths[0]}}  {row[1]:>{widths[1]}}  {row[2]:>{widths[2]}}  {row[3]}")
    return marked


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(DEFAULT_BUILD),
                        help="the release build folder (default: build/release)")
    parser.add_argument("--no-build", action="store_true", help="run the benchmarks as built")
    parser.add_argument("--filter", default="", help="only the benchmarks matching this regex")
    arguments = parser.parse_args()
    folder = pathlib.Path(arguments.build)
    if not arguments.no_build:
        build(folder)
    marked = report(run(folder / "bench" / "tovik_bench", arguments.filter))
    if marked:
        print(f"\n{marked} marked")
    return 1 if marked else 0


if __name__ == "__main__":
    sys.exit(main())
