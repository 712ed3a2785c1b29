#!/usr/bin/env python3
"""Plays the showcase in a real window on an X server of its own and drives it with real mouse
and keyboard events through the XTEST extension (xdotool).

Usage: real_window_test.py DRIVER WALK. Starts Xvfb on a free display, runs the walk driver in a
window there, clicks and types where the walk says its targets are, and passes when the walk
does. Exits 77 (skipped) only when the X server cannot be started; stops it by its process id."""

import contextlib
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


class Session:
    """An X server of its own, its display and a work folder; `driver`, once the caller starts one
    there, is stopped with the server."""

    def __init__(self, server, display, work):
        self.server, self.display, self.work, self.driver = server, display, work, None


@contextlib.contextmanager
def x_session(screen="1600x900"):
    """Yields a Session on a new X server, or None where Xvfb cannot be started; when the block
    ends, stops the driver and the server by their process ids and removes the work folder."""
    started = start_server(screen)
    if started is None:
        yield None
        return
    session = Session(*started, tempfile.mkdtemp(prefix="cw-window-"))
    try:
        yield session
    finally:
        if session.driver is not None and session.driver.poll() is None:
            session.driver.kill()
            session.driver.wait()
        session.server.terminate()
        try:
            session.server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            session.server.kill()
            session.server.wait()
        shutil.rmtree(session.work, ignore_errors=True)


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
    with x_session() as session:
        if session is None:
            print("skipped: Xvfb cannot be started here")
            return SKIP
        display = session.display
        targets_file = os.path.join(session.work, "targets")
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", CW_WINDOW_TARGETS=targets_file)
        session.driver = driver = subprocess.Popen(
            [driver_path, walk, "--window", "--width", "1280", "--height", "720", "--shots", session.work], env=env)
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

if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
