#!/usr/bin/env python3
"""Reads the running Quellix as a screen reader does, through AT-SPI, and uses it with the
keyboard alone: pages through the instructions with Enter, Tab and Space; finds the molecule view
and the four answer buttons; answers with the key 1 and reads the marks from the events and the
tree; answers to the end of the block, reads the feedback charts, asks to exit and declines, and
continues with Enter; opens the about box and the trial picker; leaves with File > Exit. In each
window every object must have a role, and every object a user meets a name. Prints what it reads;
exits with 1 on the first fault."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = "quellix"

# The objects a screen reader announces by their name.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_IMAGE, pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LINK, pyatspi.ROLE_TOOL_BAR,
}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the events queued for our listeners arrive."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, find, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        pump(0.2)
    fail("no " + what + " within %d s" % seconds)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "150"] + list(names), check=True)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == PROGRAM:
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window_named(app, name):
    for window in app:
        if window is not None and window.name == name and showing(window):
            return window
    return None


def focused_button(window):
    for node in walk(window):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and \
                node.getState().contains(pyatspi.STATE_FOCUSED):
            return node.name
    return None


def texts(window):
    return [node.name for node in walk(window) if node.getRole() == pyatspi.ROLE_LABEL]


def check_window(window, what):
    """Every object has a role; every object a user meets has a name."""
    faults = []
    for node in walk(window):
        role = node.getRole()
        if role == pyatspi.ROLE_UNKNOWN:
            # AT-SPI has no role for a size grip; Qt says what it is by name.
            if node.getLocalizedRoleName() != "grip" or not node.name:
                faults.append("%s of unknown role in %s %r" %
                              (node.getLocalizedRoleName(), node.parent.getRoleName(),
                               node.parent.name))
        elif role in NAMED_ROLES and showing(node) and not node.name.strip():
            faults.append("unnamed %s in %s %r" %
                          (node.getRoleName(), node.parent.getRoleName(), node.parent.name))
    if faults:
        fail("%s: %s" % (what, "; ".join(faults)))
    print("%s: %s %r, %d objects, each with a role and a name" %
          (what, window.getRoleName(), window.name, sum(1 for _ in walk(window))))


def answer_buttons(frame):
    buttons = [node for node in walk(frame)
               if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.description.startswith("Key ")]
    return buttons if len(buttons) == 4 else None


def molecule_view(frame):
    for node in walk(frame):
        if node.getRole() == pyatspi.ROLE_IMAGE and " atoms: " in node.description:
            return node
    return None


def page_through_instructions(app):
    """Enter and Space press the focused Next; Tab and Shift+Tab move between the buttons."""
    page = wait_for("instruction page", lambda: window_named(app, "Instructions"))
    check_window(page, "instruction page 1")
    seen = [texts(page)]
    for number, keys in ((2, ["Return"]), (3, ["space"]), (4, ["Return"])):
        # Keys go to the window with the focus, which the window manager gives it as it opens.
        first = wait_for("focused button on the page", lambda: focused_button(page))
        if number == 3:
            key("Tab")
            moved = wait_for("focus moved by Tab", lambda: focused_button(page) != first and
                             focused_button(page))
            print("Tab moves the focus from %r to %r" % (first, moved))
            key("shift+Tab")
            wait_for("focus back by Shift+Tab", lambda: focused_button(page) == first)
        key(*keys)
        page = wait_for("instruction page %d" % number,
                        lambda: (window_named(app, "Instructions") and
                                 texts(window_named(app, "Instructions")) not in seen and
                                 window_named(app, "Instructions")))
        seen.append(texts(page))
        check_window(page, "instruction page %d" % number)
    wait_for("focused button on the last page", lambda: focused_button(page))
    key("Return")
    return wait_for("main window", lambda: window_named(app, "Quellix"))


def answer_with_key_1(frame):
    view = wait_for("named molecule view", lambda: molecule_view(frame))
    buttons = wait_for("four answer buttons described by their keys", lambda: answer_buttons(frame))
    print("before the answer:")
    for node in [view] + buttons:
        print("  %s %r: %r" % (node.getRoleName(), node.name, node.description))
    if ": " not in view.name:
        fail("the molecule view is not named by the molecule and the question: %r" % view.name)
    for number, button in enumerate(buttons, start=1):
        if button.description != "Key %d" % number:
            fail("button %r does not name its key %d: %r" % (button.name, number, button.description))
    check_window(frame, "main window")

    changes = []

    # The event names the object whose description changed; the text is read from it at once.
    def on_description(event):
        changes.append((event.source.name, event.source.description))

    pyatspi.Registry.registerEventListener(on_description,
                                           "object:property-change:accessible-description")
    pump(0.5)
    key("1")
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and not any("correct" in new for _, new in changes):
        pump(0.1)
    # Read at once, while the pause lasts: its buttons are insensitive until it ends.
    during = [(button.name, button.description,
               button.getState().contains(pyatspi.STATE_SENSITIVE)) for button in buttons]
    pyatspi.Registry.deregisterEventListener(on_description,
                                             "object:property-change:accessible-description")
    print("after the answer, told by events:")
    for name, new in changes:
        print("  push button %r: %r" % (name, new))
    print("after the answer, read from the tree:")
    for name, description, sensitive in during:
        print("  push button %r: %r%s" % (name, description, "" if sensitive else ", insensitive"))

    marked = {name: new for name, new in changes if "correct" in new or "wrong" in new}
    first = buttons[0].name
    correct = [name for name, text in marked.items() if text.endswith("correct")]
    if len(correct) != 1:
        fail("not one button told as correct: %r" % marked)
    if correct[0] == first:
        if marked[first] != "Key 1, your answer, correct" or len(marked) != 1:
            fail("a right answer with key 1 was told as %r" % marked)
    else:
        if marked.get(first) != "Key 1, your answer, wrong":
            fail("the wrong answer with key 1 was told as %r" % marked.get(first))
        if marked.get(correct[0]) != "Key %d, correct" % ([b.name for b in buttons].index(correct[0]) + 1):
            fail("the correct answer was told as %r" % marked.get(correct[0]))
        if len(marked) != 2:
            fail("other buttons were marked too: %r" % marked)
    if not any(sensitive for _, _, sensitive in during):
        in_tree = {name: text for number, (name, text, _) in enumerate(during, start=1)
                   if text != "Key %d" % number}
        if in_tree != marked:
            fail("the tree during the pause holds %r, the events told %r" % (in_tree, marked))
    print("key 1 answered %r; correct: %r" % (first, correct[0]))


def sensitive(buttons):
    return all(button.getState().contains(pyatspi.STATE_SENSITIVE) for button in buttons)


def finish_block(frame):
    """Ten more answers with the key 1: the feedback window follows the pause of the eleventh."""
    buttons = answer_buttons(frame)
    for _ in range(10):
        wait_for("the pause to end", lambda: sensitive(buttons))
        key("1")
        wait_for("the answer to be marked", lambda: not sensitive(buttons))


def read_feedback(app):
    """The charts' text: each block's accuracy and time, as the charts show them."""
    feedback = wait_for("feedback window", lambda: window_named(app, "Feedback"))
    check_window(feedback, "feedback window")
    bars = [node.name for node in walk(feedback) if node.getRole() == pyatspi.ROLE_IMAGE]
    print("feedback charts: %r" % bars)
    expected = [r"Block %d: \d+ %% correct" % block for block in range(1, 11)] + \
               [r"Block %d: \d+\.\d seconds" % block for block in range(1, 11)]
    if len(bars) != len(expected) or \
            not all(re.fullmatch(pattern, bar) for pattern, bar in zip(expected, bars)):
        fail("the charts' text does not tell each block's accuracy and time")
    # Esc is Exit, which asks first; Esc there is No.
    key("Escape")
    question = wait_for("exit question by Esc", lambda: alert(app))
    check_window(question, "exit question")
    key("Escape")
    wait_for("exit question closed by Esc", lambda: not alert(app))
    key("Return")
    wait_for("feedback window closed by Enter", lambda: not window_named(app, "Feedback"))


def about_and_trial_picker(app, frame):
    key("alt+h", "a")
    about = wait_for("about box by Alt+H, A", lambda: window_named(app, "About Quellix"))
    check_window(about, "about box")
    key("Escape")
    wait_for("about box closed by Esc", lambda: not window_named(app, "About Quellix"))

    before = molecule_view(frame).name
    key("ctrl+F12")
    picker = wait_for("trial picker by Ctrl+F12",
                      lambda: next((w for w in app if w is not None and showing(w) and
                                    w.getRole() == pyatspi.ROLE_DIALOG), None))
    check_window(picker, "trial picker")
    key("End", "Return")
    after = wait_for("a trial chosen with End and Enter",
                     lambda: molecule_view(frame) and molecule_view(frame).name != before and
                     molecule_view(frame).name)
    print("trial picker: End and Enter show %r" % after)


def alert(app):
    for window in app:
        if window is not None and showing(window) and window.getRole() == pyatspi.ROLE_ALERT:
            return window
    return None


def main():
    app = wait_for("application %s on the accessibility bus" % PROGRAM, application)
    frame = page_through_instructions(app)
    answer_with_key_1(frame)
    finish_block(frame)
    read_feedback(app)
    about_and_trial_picker(app, frame)
    key("alt+f", "x")


if __name__ == "__main__":
    main()
