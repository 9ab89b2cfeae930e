#!/usr/bin/env python3
"""Drives a real program of the frame in an X server as a user would.

Run inside xvfb-run. The program is found by its window title; menu
commands are chosen from the keyboard (Alt opens the bar, Right walks it,
Return chooses), and the close box is a WM_DELETE_WINDOW request, which is
what a window manager sends when the close box is clicked.
"""

import argparse
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

ABOUT_CAPTION = "О программе"


class Failure(Exception):
    pass


def xdotool(*args, check=True):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    if check and result.returncode != 0:
        raise Failure(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
    return result.stdout.strip()


def visible_windows_named(name):
    out = xdotool("search", "--onlyvisible", "--name", f"^{name}$", check=False)
    return [w for w in out.split() if w]


def wait_for(what, condition, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f"timed out waiting for {what}")


def settle():
    time.sleep(0.4)


class Program:
    def __init__(self, path, title, bar):
        self.title = title
        self.bar = bar
        self.process = subprocess.Popen([path], cwd=os.path.dirname(path))
        self.window = wait_for(f"the window '{title}'", lambda: visible_windows_named(title))[0]
        settle()

    def running(self):
        return self.process.poll() is None

    def focus(self):
        xdotool("windowfocus", "--sync", self.window)

    def choose(self, item):
        """Chooses an item of the menu bar with the keyboard."""
        if item not in self.bar:
            raise Failure(f"'{item}' is not in the bar {self.bar}")
        self.focus()
        xdotool("key", "alt")
        settle()
        steps = self.bar.index(item)
        if steps:
            xdotool("key", *(["Right"] * steps))
        xdotool("key", "Return")
        settle()

    def request_close(self):
        send_delete_window(int(self.window))

    def wait_exit(self, timeout=10.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")

    def kill(self):
        if self.running():
            self.process.kill()
            self.process.wait()


def send_delete_window(window):
    """Sends the ICCCM close request (WM_PROTOCOLS / WM_DELETE_WINDOW)."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [
            ("type", ctypes.c_int),
            ("serial", ctypes.c_ulong),
            ("send_event", ctypes.c_int),
            ("display", ctypes.c_void_p),
            ("window", ctypes.c_ulong),
            ("message_type", ctypes.c_ulong),
            ("format", ctypes.c_int),
            ("data", ctypes.c_long * 5),
        ]

    class XEvent(ctypes.Union):
        _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    if not display:
        raise Failure("cannot open the display")
    event = XEvent()
    event.message.type = 33  # ClientMessage
    event.message.window = window
    event.message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.message.data[1] = 0  # CurrentTime
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def check(condition, message):
    if not condition:
        raise Failure(message)


def about_dialog():
    return visible_windows_named(ABOUT_CAPTION)


def open_about(program):
    program.choose(ABOUT_CAPTION)
    return wait_for("the About dialog", about_dialog)[0]


def scenario_about_then_exit(program, screenshot):
    check(xdotool("getwindowname", program.window) == program.title, "the task window's caption")

    dialog = open_about(program)
    if screenshot:
        subprocess.run(["import", "-window", "root", screenshot], check=False)
    xdotool("windowfocus", "--sync", dialog)
    xdotool("key", "Escape")
    settle()
    check(about_dialog(), "Esc must leave the About dialog open")
    xdotool("windowfocus", "--sync", dialog)
    xdotool("key", "Return")
    wait_for("the About dialog to close on Enter", lambda: not about_dialog())
    check(program.running(), "the program goes on after the About dialog")

    # Once more, closed by its close box this time.
    dialog = open_about(program)
    send_delete_window(int(dialog))
    wait_for("the About dialog to close by its close box", lambda: not about_dialog())
    check(program.running(), "the program goes on after the About dialog")

    program.choose("Выход")
    status = program.wait_exit()
    check(status == 0, f"exit status after 'Выход' is {status}, not 0")


def scenario_close_box(program, screenshot):
    if screenshot:
        subprocess.run(["import", "-window", "root", screenshot], check=False)
    program.request_close()
    status = program.wait_exit()
    check(status == 0, f"exit status after the close box is {status}, not 0")


SCENARIOS = {"about-then-exit": scenario_about_then_exit, "close-box": scenario_close_box}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--title", required=True)
    parser.add_argument("--bar", required=True, help="titles of the menu bar, in order, separated by '|'")
    parser.add_argument("--scenario", choices=SCENARIOS, required=True)
    parser.add_argument("--screenshot")
    args = parser.parse_args()

    program = Program(os.path.abspath(args.program), args.title, args.bar.split("|"))
    try:
        SCENARIOS[args.scenario](program, args.screenshot)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        program.kill()
    print(f"{args.scenario}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
