"""torvik's end-to-end consultation, run by the frame's e2e_driver.py.

The request is typed into the input box: one with no known word gives the
overview of topics, Cancel the error box.
"""

import time

from e2e_driver import (ASK_CAPTION, ERROR_CAPTION, check, check_caption_fits, check_no_bar_highlight, click,
                        close_box, key, open_box, xdotool)

OVERVIEW_CAPTION = "База знаний содержит информацию о типах пород собак : "


def scenario_consultation(program, wm, shot):
    program.choose(ASK_CAPTION)
    box = open_box(program, ASK_CAPTION, "the input box")
    check_no_bar_highlight(program, "the input box is open")
    check_caption_fits(program, box, ASK_CAPTION, wm)
    # A request with no word of the knowledge base: the overview of topics.
    key("ctrl+a")
    xdotool("type", "--delay", "40", "xyz")
    key("Return")
    note = open_box(program, OVERVIEW_CAPTION, "the overview note")
    shot("overview")
    check_caption_fits(program, note, OVERVIEW_CAPTION, wm)
    x, y = program.click_blocked_places()[0][1]
    click(x, y)
    time.sleep(0.3)
    program.wait_focus(note, "the note to keep the keyboard after a click on the toolbar")
    close_box(program, note, OVERVIEW_CAPTION, ["Return"], "the overview note (Enter)")

    # Cancel leads to the error box.
    program.choose(ASK_CAPTION)
    box = open_box(program, ASK_CAPTION, "the input box")
    key("Escape")
    error = open_box(program, ERROR_CAPTION, "the error box after Esc in the input box")
    close_box(program, error, ERROR_CAPTION, ["Escape"], "the error box (Esc)")
    check(program.running(), "the program goes on after a consultation")


SCENARIOS = {"consultation": scenario_consultation}
