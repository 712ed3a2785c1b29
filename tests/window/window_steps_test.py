#!/usr/bin/env python3
"""Plays a walk of the game in a real window on an X server with a screen of a given size, and
gives it the real input it asks for, step by step.

Usage: window_steps_test.py DRIVER WALK WIDTHxHEIGHT [SHOTS]. The walk writes each step to the
file CW_WINDOW_TARGETS.N (N = 1, 2, ...), one action a line: "click X Y" (window pixels from the
top left), "key NAME" or "resize W H"; this script moves and clicks the X server's mouse, presses
its keys or resizes the window through XTEST and the window system (xdotool), then writes
CW_WINDOW_TARGETS.N.done. The walk learns the screen's size from CW_DISPLAY_SIZE. Exits with the
walk's code; 77 (skipped) only when the X server cannot be started."""

import os
import subprocess
import sys
import time

from real_window_test import SKIP, x_session, xdotool


def run_steps(display, screen, driver, targets, timeout):
    step = 1
    deadline = time.time() + timeout
    while time.time() < deadline:
        if driver.poll() is not None:
            return driver.returncode
        path = f"{targets}.{step}"
        if not os.path.exists(path):
            time.sleep(0.1)
            continue
        # A restart opens a new window, so the game's window is looked up at every step.
        window = xdotool(display, "search", "--sync", "--onlyvisible", "--pid", str(driver.pid)).split()[0]
        for line in open(path):
            action = line.split()
            if action[0] == "click":
                xdotool(display, "mousemove", "--window", window, action[1], action[2])
                time.sleep(0.2)
                xdotool(display, "click", "1")
            elif action[0] == "key":
                xdotool(display, "windowfocus", "--sync", window)
                xdotool(display, "key", action[1])
            elif action[0] == "resize":
                # As a player would, the window is moved to where it is whole on the screen.
                width, height = int(action[1]), int(action[2])
                xdotool(display, "windowsize", "--sync", window, str(width), str(height))
                xdotool(display, "windowmove", "--sync", window, str((screen[0] - width) // 2),
                        str((screen[1] - height) // 2))
            else:
                raise SystemExit(f"step {step}: unknown action {line.strip()}")
            time.sleep(0.3)
        open(path + ".done", "w").close()
        step += 1
    print("the walk did not finish in time")
    return 1


def main(driver_path, walk, screen, shots=None):
    with x_session(screen) as session:
        if session is None:
            print("skipped: Xvfb cannot be started here")
            return SKIP
        targets = os.path.join(session.work, "step")
        env = dict(os.environ, DISPLAY=session.display, SDL_VIDEODRIVER="x11", CW_WINDOW_TARGETS=targets,
                   CW_DISPLAY_SIZE=screen)
        # No size asked for: the game opens at its own, which the screen may be too small for.
        session.driver = subprocess.Popen([driver_path, walk, "--window", "--shots", shots or session.work], env=env)
        size = tuple(int(n) for n in screen.split("x"))
        # Under a full suite at -j on a loaded machine the walk takes up to three times as long as alone.
        return run_steps(session.display, size, session.driver, targets, timeout=840)

if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
