"""kundar's end-to-end consultation, run by the frame's e2e_driver.py.

Every question is answered the same way: all "Нет" (Esc) ends with the
error box, all "Да" (Enter) with a verdict.
"""

import time

from e2e_driver import (ASK_CAPTION, ERROR_CAPTION, VERDICT_CAPTION, check, check_caption_fits,
                        check_no_bar_highlight, click, close_box, key, open_box, visible_windows_named, wait_for,
                        window_name)


def scenario_consultation(program, wm, shot):
    for answer, verdict in (("Escape", ERROR_CAPTION), ("Return", VERDICT_CAPTION)):
        program.choose(ASK_CAPTION)
        box = open_box(program, ASK_CAPTION, "the first question")
        check_no_bar_highlight(program, "a question is open")
        check_caption_fits(program, box, ASK_CAPTION, wm)
        if answer == "Escape":
            shot("question")
            x, y = program.click_blocked_places()[1][1]
            click(x, y)
            time.sleep(0.3)
            program.wait_focus(box, "the question to keep the keyboard after a click on the message window")
        for _ in range(40):
            if visible_windows_named(verdict):
                break
            focused = program.focus()
            check(window_name(focused) == ASK_CAPTION, f"the keyboard is on '{window_name(focused)}', not a question")
            key(answer)
            wait_for("the next question or the verdict",
                     lambda: program.focus() != focused or visible_windows_named(verdict))
        box = open_box(program, verdict, f"the verdict box '{verdict}' after answering every question with {answer}")
        check_caption_fits(program, box, verdict, wm)
        close_box(program, box, verdict, ["Return"], "the verdict box (Enter)")
    check(program.running(), "the program goes on after a consultation")


SCENARIOS = {"consultation": scenario_consultation}
