#!/usr/bin/env python3
"""Plays the showcase in a real window on an X server of its own and drives it with real mouse
and keyboard events through the XTEST extension (xdotool).

Usage: real_window_test.py DRIVER WALK. Starts Xvfb on a free display, runs the walk driver in a
window there, clicks and types where the walk says its targets are, and passes when the walk
does. Exits 77 (skipped) only when the X server cannot be started; stops it by its process id."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def start_server(screen="1600x900"):
    """Xvfb with a screen of that size on a display it picks itself; returns (process, display)
    or None."""
    if shutil.which("Xvfb") is None:
        return None
    read_end, write_end = os.pipe()
    try:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen + "x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except OSError:
        return None
    os.close(write_end)
    number = b""
    deadline = time.time() + 10
    while time.time() < deadline and not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip().isdigit():
        server.kill()
        server.wait()
        return None
    return server, ":" + number.strip().decode()


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display), check=True,
                          capture_output=True, text=True).stdout


def read_targets(path, driver, timeout=60):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if driver.poll() is not None:
            raise SystemExit(f"the walk ended (exit {driver.returncode}) before it showed its targets")
        if os.path.exists(path):
            targets = {}
            for line in open(path):
                name, x, y = line.split()
                targets[name] = (int(x), int(y))
            return targets
        time.sleep(0.1)
    raise SystemExit("the walk did not show its targets in time")


def main(driver_path, walk):
    started = start_server()
    if started is None:
        print("skipped: Xvfb cannot be started here")
        return SKIP
    server, display = started
    work = tempfile.mkdtemp(prefix="cw-window-")
    driver = None
    try:
        targets_file = os.path.join(work, "targets")
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", CW_WINDOW_TARGETS=targets_file)
        driver = subprocess.Popen([driver_path, walk, "--window", "--width", "1280", "--height", "720",
                                   "--shots", work], env=env)
        targets = read_targets(targets_file, driver)
        window = xdotool(display, "search", "--sync", "--onlyvisible", "--pid", str(driver.pid)).split()[0]

        def click(name):
            x, y = targets[name]
            xdotool(display, "mousemove", "--window", window, str(x), str(y))
            time.sleep(0.2)
            xdotool(display, "click", "1")
            time.sleep(0.5)

        click("row")
        click("field")
        xdotool(display, "type", "--delay", "60", "Mayday 42")
        time.sleep(0.3)
        xdotool(display, "key", "Return")
        try:
            return driver.wait(timeout=90)
        except subprocess.TimeoutExpired:
            print("the walk did not finish in time")
            return 1
    finally:
        if driver is not None and driver.poll() is None:
            driver.kill()
            driver.wait()
        server.terminate()
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
