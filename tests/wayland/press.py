#!/usr/bin/env python3
"""Presses Quellix's buttons through AT-SPI, for a compositor that offers no virtual keyboard or
pointer to a client. Usage: press.py instructions | answer | exit
  instructions  Next on each instruction page until the main window shows
  answer        the first answer button
  exit          File > Exit
Exits with 1 when what it waits for does not come within 60 s."""
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=60):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        while context.iteration(False):
            pass
        time.sleep(0.2)
    fail("no " + what + " within %d s" % seconds)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def application():
    return next((app for app in pyatspi.Registry.getDesktop(0)
                 if app is not None and app.name.lower() == "quellix"), None)


def window_named(app, name):
    return next((window for window in app
                 if window is not None and window.name == name and showing(window)), None)


def find(root, role, accept):
    return next((node for node in walk(root)
                 if node.getRole() == role and showing(node) and accept(node)), None)


def press(node):
    # Named first: what it does may take it away.
    print("pressing %s %r" % (node.getRoleName(), node.name))
    node.queryAction().doAction(0)


def instructions(app):
    while not window_named(app, "Quellix"):
        page = wait_for("instruction page or main window",
                        lambda: window_named(app, "Instructions") or window_named(app, "Quellix"))
        if page.name == "Quellix":
            break
        nxt = find(page, pyatspi.ROLE_PUSH_BUTTON, lambda node: node.name == "Next >")
        if nxt:
            texts = [node.name for node in walk(page) if node.getRole() == pyatspi.ROLE_LABEL]
            press(nxt)
            # The same dialog shows the next page: wait until its texts change or it goes.
            wait_for("next page", lambda: not window_named(app, "Instructions") or texts != [
                node.name for node in walk(window_named(app, "Instructions"))
                if node.getRole() == pyatspi.ROLE_LABEL])


def answer(app):
    frame = wait_for("main window", lambda: window_named(app, "Quellix"))
    press(wait_for("answer button", lambda: find(
        frame, pyatspi.ROLE_PUSH_BUTTON, lambda node: node.description.startswith("Key "))))


def leave(app):
    frame = wait_for("main window", lambda: window_named(app, "Quellix"))
    item = wait_for("File > Exit", lambda: next(
        (node for node in walk(frame)
         if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == "Exit"), None))
    press(item)


ACTIONS = {"instructions": instructions, "answer": answer, "exit": leave}

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in ACTIONS:
        fail(__doc__)
    ACTIONS[sys.argv[1]](wait_for("quellix on the accessibility bus", application))
