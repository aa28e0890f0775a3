#!/usr/bin/env python3
"""Runs the app in a window on a virtual X server (Xvfb) and reports what a person would feel:
how long until its window is up and its screen has settled, how much memory it holds there,
and how much processor time the still home screen takes.

usage: tools/measure-window.py [--build build/release] [--screen 1280x800x24] [--runs 5]
                               [--idle-seconds 10] [--first-launch]

Each run starts Xvfb on a free display, puts one child's profile into a fresh data folder
(scripts/make-demo-profile.py; --first-launch leaves it empty), starts `tovik` with the dummy
sound driver, and samples /proc every 20 ms:
  window up  the first moment `xwininfo` lists a window named Tovik (when x11-utils is there)
  settled    the start of the first half second in which the app used under 2 % of one core
  RSS, anon  VmRSS and RssAnon once settled
  threads    the process's threads once settled
  idle CPU   processor time over --idle-seconds after settling, as a share of one core
The medians of all runs come last. Xvfb comes from Debian's xvfb package: as root the tool
installs it; otherwise it prints the command to install it and stops.
"""
import argparse
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
TICKS = os.sysconf("SC_CLK_TCK")
SAMPLE = 0.02
QUIET_SHARE = 0.02
QUIET_SECONDS = 0.5
GIVE_UP_SECONDS = 20


def ensure_xvfb():
    if shutil.which("Xvfb"):
        return
    if os.geteuid() != 0:
        sys.exit("Xvfb is missing: sudo apt-get install -y xvfb")
    subprocess.run(["apt-get", "install", "-y", "xvfb"], check=True, stdout=subprocess.DEVNULL)


def start_xvfb(screen):
    """Xvfb on a display it picks itself; the process and the display's name."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"],
        pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + number


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def status(pid):
    values = {}
    with open(f"/proc/{pid}/status") as lines:
        for line in lines:
            key, _, value = line.partition(":")
            values[key] = value.split()[0] if value.split() else ""
    return values


def window_listed(display):
    if not shutil.which("xwininfo"):
        return None
    listing = subprocess.run(["xwininfo", "-root", "-tree"], env={**os.environ, "DISPLAY": display},
                             capture_output=True, text=True).stdout
    return '"Tovik"' in listing


def one_run(args, display):
    data = pathlib.Path(tempfile.mkdtemp(prefix="tovik-measure-"))
    try:
        if not args.first_launch:
            subprocess.run([sys.executable, str(ROOT / "scripts/make-demo-profile.py"), str(data)],
                           check=True, stdout=subprocess.DEVNULL)
        env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}
        env.pop("WAYLAND_DISPLAY", None)
        start = time.monotonic()
        app = subprocess.Popen([str(args.build / "app/tovik/tovik"), "--data-dir", str(data)],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            return measure(app, start, display, args.idle_seconds)
        finally:
            app.terminate()
            app.wait()
    finally:
        shutil.rmtree(data, ignore_errors=True)


def measure(app, start, display, idle_seconds):
    window_up = None
    quiet_since = None
    last_time, last_cpu = time.monotonic(), 0.0
    while True:
        time.sleep(SAMPLE)
        if app.poll() is not None:
            sys.exit(f"tovik ended early with status {app.returncode}")
        now, cpu = time.monotonic(), cpu_seconds(app.pid)
        if window_up is None and window_listed(display):
            window_up = now - start
        share = (cpu - last_cpu) / (now - last_time)
        last_time, last_cpu = now, cpu
        if share >= QUIET_SHARE:
            quiet_since = None
        elif quiet_since is None:
            quiet_since = now
        if quiet_since is not None and now - quiet_since >= QUIET_SECONDS:
            break
        if now - start > GIVE_UP_SECONDS:
            break
    settled = (quiet_since if quiet_since is not None else now) - start
    held = status(app.pid)
    before_time, before_cpu = time.monotonic(), cpu_seconds(app.pid)
    time.sleep(idle_seconds)
    idle = (cpu_seconds(app.pid) - before_cpu) / (time.monotonic() - before_time)
    return {
        "window up s": window_up,
        "settled s": settled if quiet_since is not None else None,
        "RSS MiB": int(held["VmRSS"]) / 1024,
        "anon MiB": int(held["RssAnon"]) / 1024,
        "threads": int(held["Threads"]),
        "idle CPU %": 100 * idle,
    }


def show(label, row):
    cells = []
    for key, value in row.items():
        cells.append(f"{key} {'-' if value is None else f'{value:.3g}'}")
    print(f"{label:>7}: " + ", ".join(cells), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", type=pathlib.Path, default=ROOT / "build/release")
    parser.add_argument("--screen", default="1280x800x24")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle-seconds", type=float, default=10)
    parser.add_argument("--first-launch", action="store_true")
    args = parser.parse_args()
    if not (args.build / "app/tovik/tovik").exists():
        sys.exit(f"no app in {args.build}: cmake --preset release && cmake --build --preset release")
    ensure_xvfb()
    server, display = start_xvfb(args.screen)
    try:
        rows = []
        for run in range(args.runs):
            rows.append(one_run(args, display))
            show(f"run {run + 1}", rows[-1])
        medians = {}
        for key in rows[0]:
            values = [row[key] for row in rows if row[key] is not None]
            medians[key] = statistics.median(values) if values else None
        show("median", medians)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
