#!/usr/bin/env python3
"""Drives a real program of the frame in an X server as a user would.

Run inside xvfb-run, with no window manager or under openbox (--wm). The
program is found by its window title and is never given the keyboard by the
driver: the keys go wherever the program and the window manager put the X
focus, which is what the scenarios check. The menu is used from the keyboard
only (F10 or Alt, the arrows, Return and Esc); what the user sees is read
from the screen's pixels, where the keys go from the X input focus.
"""

import argparse
import importlib.util
import os
import shutil
import subprocess
import sys
import time

# The tests leave nothing behind in the source tree, compiled modules included.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_x11  # noqa: E402

ABOUT_CAPTION = "О программе"
# The consultation's command and its boxes, the same in every program.
ASK_CAPTION = "Консультация"
VERDICT_CAPTION = "Экспертное заключение : "
ERROR_CAPTION = "Error"


class Failure(Exception):
    pass


class Missing(Exception):
    """A tool the tests need is not installed: one line says which and how."""


def need(tool, package):
    if shutil.which(tool) is None:
        raise Missing(f"{tool} is missing: run tools/setup.sh (or apt-get install {package})")


def xdotool(*args, check=True):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    if check and result.returncode != 0:
        raise Failure(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
    return result.stdout.strip()


def ere(text):
    """The text as a POSIX extended regular expression matching itself."""
    return "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in text)


def visible_windows_named(name):
    out = xdotool("search", "--onlyvisible", "--name", f"^{ere(name)}$", check=False)
    return [int(w) for w in out.split() if w]


def window_name(window):
    return xdotool("getwindowname", str(window), check=False)


def wait_for(what, condition, timeout=5.0):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def check(condition, message):
    if not condition:
        raise Failure(message)


def key(*names):
    """Keys as the user presses them: to whatever window has the X focus."""
    xdotool("key", "--delay", "40", *names)


def click(x, y):
    xdotool("mousemove", str(x), str(y), "click", "1")


def differs(a, b, threshold=90):
    return abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2]) > threshold


class WindowManager:
    def __init__(self, kind, display):
        self.process = None
        if kind == "none":
            return
        need("openbox", "openbox")
        need("xprop", "x11-utils")
        self.process = subprocess.Popen(["openbox", "--sm-disable"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

        def running():
            # The check window names the manager once it has taken the screen;
            # a property left by an earlier manager names a window that is gone.
            out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
            if "window id # " not in out.stdout:
                return False
            check_window = out.stdout.split("window id # ")[1].split()[0]
            name = subprocess.run(["xprop", "-id", check_window, "_NET_WM_NAME"], capture_output=True, text=True)
            return name.returncode == 0 and "Openbox" in name.stdout

        wait_for("openbox to manage the screen", running)

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


class Program:
    def __init__(self, x, process, title, bar):
        self.x = x
        self.title = title
        self.bar = bar
        self.process = process
        self.window = wait_for(f"the window '{title}'", lambda: visible_windows_named(title), timeout=15)[0]
        # Nobody hands the program the keyboard: it must take it itself (or
        # get it from the window manager).
        self.wait_focus(self.window, "the task window to have the keyboard at start")
        self.gx, self.gy, self.width, self.height = self.x.root_geometry(self.window)
        time.sleep(0.3)  # the first paint
        self.plain_bar = self.bar_image()
        self.buttons = self.find_toolbar_buttons()
        self.highlight_colour = None

    # -- what the user sees -------------------------------------------------

    def bar_image(self):
        """The menu bar's strip, below its top edge and above the toolbar."""
        return self.x.image(self.gx, self.gy + 2, self.width, 16)

    def highlighted(self):
        """The x range (in task-window coordinates) of the bar item drawn
        highlighted now, or None: the widest run of columns of the bar's strip
        that a filled mark has changed from how the bar looked at start."""
        now = self.bar_image()
        rows = now.height
        marked = []
        for col in range(now.width):
            changed = sum(1 for row in range(rows) if differs(now.pixel(col, row), self.plain_bar.pixel(col, row)))
            marked.append(changed * 10 >= rows * 6)
        runs, start = [], None
        for col, on in enumerate(marked + [False]):
            if on and start is None:
                start = col
            elif not on and start is not None:
                runs.append((start, col - 1))
                start = None
        runs = [r for r in runs if r[1] - r[0] >= 12]
        if not runs:
            return None
        widest = max(runs, key=lambda r: r[1] - r[0])
        if self.highlight_colour is None:
            colours = {}
            for col in range(widest[0], widest[1] + 1):
                for row in range(rows):
                    colours[now.pixel(col, row)] = colours.get(now.pixel(col, row), 0) + 1
            self.highlight_colour = max(colours, key=colours.get)
        return widest

    def highlight_pixels(self):
        """How many pixels of the bar show the highlight's colour now."""
        if self.highlight_colour is None:
            return 0
        now = self.bar_image()
        return sum(1 for row in now.rows for p in row if not differs(p, self.highlight_colour, 30))

    def find_toolbar_buttons(self):
        """The toolbar's push buttons, left to right, as (x0, y0, x1, y1) in
        root coordinates: 20-pixel squares with a black outline."""
        band = self.x.image(self.gx, self.gy, self.width, 100)
        tops = {}
        for y in range(band.height):
            row = band.rows[y]
            x = 0
            while x < band.width:
                if max(row[x]) < 40:
                    start = x
                    while x < band.width and max(row[x]) < 40:
                        x += 1
                    if 18 <= x - start <= 24:
                        tops.setdefault(start, []).append(y)
                else:
                    x += 1
        buttons = []
        for x0, ys in sorted(tops.items()):
            if len(ys) >= 2 and 16 <= ys[-1] - ys[0] <= 24:
                buttons.append((self.gx + x0, self.gy + ys[0], self.gx + x0 + 19, self.gy + ys[-1]))
        check(len(buttons) >= 2, f"the toolbar's buttons are not to be seen ({len(buttons)} found)")
        return buttons

    def toolbar_bottom(self, button):
        """The first root row below the toolbar: where the MDI area's colour
        starts under the button."""
        x = (button[0] + button[2]) // 2
        column = self.x.image(x, button[3], 1, 60)
        mdi = self.x.image(self.gx + self.width // 2, self.gy + self.height // 2, 1, 1).pixel(0, 0)
        for y in range(column.height):
            if not differs(column.pixel(0, y), mdi, 12):
                return button[3] + y
        raise Failure("the toolbar's bottom edge is not to be seen")

    def focus(self):
        return self.x.input_focus()

    def wait_focus(self, window, what):
        try:
            wait_for(what, lambda: self.x.input_focus() == window)
        except Failure:
            focused = self.x.input_focus()
            raise Failure(f"timed out waiting for {what}: the X focus is on {focused:#x} "
                          f"'{window_name(focused) if focused > 1 else ''}'")

    # -- the user's actions -------------------------------------------------

    def enter_bar(self, how="F10"):
        key(how)
        return wait_for(f"a highlighted bar item after {how}", self.highlighted)

    def choose(self, item):
        """Chooses an item of the menu bar from the keyboard."""
        check(item in self.bar, f"'{item}' is not in the bar {self.bar}")
        self.enter_bar()
        steps = self.bar.index(item)
        if steps:
            key(*(["Right"] * steps))
        key("Return")

    def click_blocked_places(self):
        """Where a click on the blocked task window may land, with their names."""
        first = self.buttons[0]
        return [
            ("the toolbar", ((first[0] + first[2]) // 2, (first[1] + first[3]) // 2)),
            ("the message window", (self.gx + self.width // 2, self.gy + self.height - 80)),
            ("the client area", (self.gx + self.width // 2, self.gy + self.height // 2)),
        ]

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=10.0):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")



def open_box(program, caption, what):
    box = wait_for(what, lambda: visible_windows_named(caption))[0]
    program.wait_focus(box, f"{what} to have the keyboard")
    return box


def close_box(program, box, caption, keys, what):
    key(*keys)
    wait_for(f"{what} to close", lambda: box not in visible_windows_named(caption))
    program.wait_focus(program.window, f"the keyboard back on the task window after {what}")


def check_no_bar_highlight(program, while_what):
    check(program.highlight_pixels() < 12, f"the greyed bar still shows a highlighted item while {while_what}")


def title_text_width(x, client):
    """The width of the text in the title bar a window manager draws above
    `client`, from its pixels: the columns between the icon and the buttons
    that differ from the title bar's background."""
    fx, fy, fw, _ = x.root_geometry(x.frame_of(client))
    cx, cy, _, _ = x.root_geometry(client)
    title = cy - fy
    check(title >= 8, "the window manager draws no title bar")
    band = x.image(fx, fy + 3, fw, title - 6)
    first, last = None, None
    # Just right of the icon the bar shows its background: titles are centred.
    backgrounds = [row[title + 2] for row in band.rows]
    for col in range(title + 2, fw - 3 * title - 2):
        for row, background in zip(band.rows, backgrounds):
            if differs(row[col], background, 120):
                first = col if first is None else first
                last = col
                break
    return 0 if first is None else last - first + 1, fw


def caption_text_width(program, caption):
    """How wide the window manager draws `caption` when it has room: the task
    window, wide enough for any caption, wears it for a moment."""
    program.x.set_title(program.window, caption)
    try:
        time.sleep(0.3)  # openbox redraws the title
        return title_text_width(program.x, program.window)[0]
    finally:
        program.x.set_title(program.window, program.title)
        time.sleep(0.1)


def check_caption_fits(program, box, caption, wm):
    """Under a window manager, the box's title bar shows its whole caption, as
    wide as the same title font draws it where there is room."""
    if wm == "none":
        return  # no title bars: nothing to cut
    whole = caption_text_width(program, caption)
    shown, frame_width = title_text_width(program.x, box)
    check(shown >= whole - 2 and frame_width > whole,
          f"the caption '{caption}' is cut: {shown} of {whole} pixels shown in a frame {frame_width} pixels wide")


# -- scenarios ---------------------------------------------------------------

def scenario_keyboard_menu(program, wm, shot):
    check(program.highlighted() is None, "a bar item is highlighted before the user enters the bar")
    runs = [program.enter_bar("F10")]
    check(runs[0][0] < 24, f"F10 highlights the first item, not the one at x={runs[0][0]}")
    for item in program.bar[1:]:
        before = runs[-1]
        key("Right")
        now = wait_for(f"the highlight to move onto '{item}'", lambda: (h := program.highlighted()) and h != before and h)
        check(now[0] > before[1] - 4, f"Right moves the highlight to the right, onto '{item}'")
        runs.append(now)
    shot("bar-last-item")
    key("Right")
    wait_for("Right on the last item to wrap to the first", lambda: program.highlighted() == runs[0])
    key("Left")
    wait_for("Left on the first item to wrap to the last", lambda: program.highlighted() == runs[-1])
    key("Escape")
    wait_for("Esc to leave the bar", lambda: program.highlighted() is None)
    program.wait_focus(program.window, "the keyboard on the task window after Esc")

    check(program.enter_bar("alt") == runs[0], "a lone Alt highlights the first item")
    window_at = program.bar.index("Window")
    key(*(["Right"] * window_at))
    wait_for("the highlight on 'Window'", lambda: program.highlighted() == runs[window_at])
    # The popup opens below its item, over the toolbar and the MDI area.
    x0 = program.gx + runs[window_at][0]
    below = lambda: program.x.image(x0, program.gy + 30, 60, 40)
    closed = below()

    def popup_open():
        now = below()
        return sum(1 for r in range(now.height) for c in range(now.width)
                   if differs(now.pixel(c, r), closed.pixel(c, r))) > 300

    for opener in ("Down", "Return"):
        key(opener)
        wait_for(f"{opener} to open the 'Window' popup", popup_open)
        if opener == "Down":
            shot("window-popup")
        key("Escape")
        wait_for("Esc to close the 'Window' popup", lambda: not popup_open())
        wait_for("the highlight to stay on 'Window'", lambda: program.highlighted() == runs[window_at])
    key("Escape")
    wait_for("Esc to leave the bar", lambda: program.highlighted() is None)
    program.wait_focus(program.window, "the keyboard on the task window after leaving the bar")


def scenario_about(program, wm, shot):
    places = program.click_blocked_places()
    for where, (x, y) in places + [("the close box", (None, None))]:
        program.choose(ABOUT_CAPTION)
        dialog = open_box(program, ABOUT_CAPTION, "the About dialog")
        check_no_bar_highlight(program, "the About dialog is open")
        if where == places[0][0]:
            shot("about")
            key("Escape")
            time.sleep(0.4)
            check(dialog in visible_windows_named(ABOUT_CAPTION), "Esc must leave the About dialog open")
        if x is None:
            program.x.send_delete_window(dialog)
            wait_for("the About dialog to close by its close box", lambda: not visible_windows_named(ABOUT_CAPTION))
            program.wait_focus(program.window, "the keyboard back on the task window after the About dialog")
            continue
        click(x, y)
        time.sleep(0.3)
        program.wait_focus(dialog, f"the About dialog to keep the keyboard after a click on {where}")
        close_box(program, dialog, ABOUT_CAPTION, ["Return"], f"the About dialog (Enter, after a click on {where})")
        check(program.running(), "the program goes on after the About dialog")

    program.choose("Выход")
    status = program.wait_exit()
    check(status == 0, f"exit status after 'Выход' is {status}, not 0")


def scenario_help(program, wm, shot):
    help_button = program.buttons[-1]
    toolbar_bottom = program.toolbar_bottom(help_button)
    known = {program.window}

    def viewers():
        out = xdotool("search", "--onlyvisible", "--pid", str(program.process.pid), check=False)
        found = []
        for w in (int(w) for w in out.split() if w):
            size = program.x.size(w)
            if w not in known and size and size[0] > 150 and size[1] > 100 and window_name(w):
                found.append(w)
        return found

    press_help = lambda: click((help_button[0] + help_button[2]) // 2, (help_button[1] + help_button[3]) // 2)
    press_help()
    viewer = wait_for("the help viewer", viewers)[0]
    shot("help")
    check(program.title in window_name(viewer) and "Help" in window_name(viewer),
          f"the help viewer is titled '{window_name(viewer)}', not as the program's help")
    # Over the client area, so that the bars and the Help button stay in view.
    _, top, _, _ = program.x.root_geometry(program.x.frame_of(viewer))
    check(top >= toolbar_bottom, f"the help viewer's top ({top}) is above the toolbar's bottom ({toolbar_bottom})")
    press_help()
    time.sleep(0.5)
    check(viewers() == [viewer], f"pressing Help twice shows {len(viewers())} help viewers, not the one")
    for way in ("Escape", "ctrl+w", "the close box"):
        if not viewers():
            press_help()
            viewer = wait_for("the help viewer", viewers)[0]
        program.wait_focus(viewer, "the help viewer to have the keyboard")
        if way == "the close box":
            program.x.send_delete_window(viewer)
        else:
            key(way)
        wait_for(f"{way} to close the help viewer", lambda: not viewers())
        check(program.running(), "the program goes on after the help viewer")
        program.wait_focus(program.window, f"the keyboard to come back to the task window after {way}")


def scenario_close_box(program, wm, shot):
    shot("start")
    program.x.send_delete_window(program.window)
    status = program.wait_exit()
    check(status == 0, f"exit status after the close box is {status}, not 0")


SCENARIOS = {
    "keyboard-menu": scenario_keyboard_menu,
    "about-then-exit": scenario_about,
    "help": scenario_help,
    "close-box": scenario_close_box,
}


def program_scenarios(path):
    """The scenarios of a program's own file: its SCENARIOS, by name.

    The file takes what it needs from this driver with `from e2e_driver
    import ...`; it gets this very module, not a second copy, so that its
    failures are the driver's Failure.
    """
    sys.modules.setdefault("e2e_driver", sys.modules[__name__])
    found = importlib.util.spec_from_file_location("program_scenarios", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module.SCENARIOS


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--title", required=True)
    parser.add_argument("--bar", required=True, help="titles of the menu bar, in order, separated by '|'")
    parser.add_argument("--scenario", required=True)
    parser.add_argument("--scenario-file", help="a Python file with the program's own scenarios")
    parser.add_argument("--wm", choices=["none", "openbox"], default="none")
    parser.add_argument("--screenshot", help="PNG path; each moment worth a look gets its own suffix")
    args = parser.parse_args()
    scenarios = dict(SCENARIOS)
    if args.scenario_file:
        scenarios.update(program_scenarios(args.scenario_file))
    if args.scenario not in scenarios:
        parser.error(f"no scenario '{args.scenario}'; there are: {', '.join(scenarios)}")

    x = process = wm = None

    if args.screenshot:
        # Pictures of an earlier run would pass for this one's.
        base, ext = os.path.splitext(args.screenshot)
        folder = os.path.dirname(base) or "."
        for name in os.listdir(folder) if os.path.isdir(folder) else []:
            if name.startswith(os.path.basename(base) + "-") and name.endswith(ext or ".png"):
                os.remove(os.path.join(folder, name))

    def shot(moment):
        if args.screenshot and x is not None:
            base, ext = os.path.splitext(args.screenshot)
            x.screenshot(f"{base}-{moment}{ext or '.png'}")

    try:
        need("xdotool", "xdotool")
        x = e2e_x11.Display()
        wm = WindowManager(args.wm, x)
        bar = [t.replace("&", "") for t in args.bar.split("|")]
        path = os.path.abspath(args.program)
        process = subprocess.Popen([path], cwd=os.path.dirname(path), stdin=subprocess.DEVNULL)
        program = Program(x, process, args.title, bar)
        scenarios[args.scenario](program, args.wm, shot)
    except Missing as missing:
        print(f"e2e: {missing}", file=sys.stderr)
        return 1
    except (Failure, RuntimeError) as failure:
        print(f"FAILED ({args.scenario}, window manager: {args.wm}): {failure}", file=sys.stderr)
        try:
            shot("failed")
        except RuntimeError:
            pass
        return 1
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
        if wm is not None:
            wm.stop()
    print(f"{args.scenario} ({args.wm}): passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
