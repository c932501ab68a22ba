#!/usr/bin/env python3
"""Drives the drill with the keys while Orca runs, and asserts on what Orca says, as its debug
log records each "SPEECH OUTPUT": the question and the molecule at the start and at each new
trial, and in "where am I" and flat review; the verdict after a wrong and a right answer; the
answer buttons reached with Tab; the feedback window's summary; the exit question with its
default answer; the about box, and the trial picker on the trial shown. Orca takes its time on
a busy machine, so every step waits for its line rather than for a fixed time.

Usage: orca_speech.py ORCA_LOG (the drill runs with --trials 18,83, which alternate)"""
import re
import subprocess
import sys
import time

# The two trials of the pool, as a student hears them, with their answer buttons.
TRIALS = {
    "Acetylene: What is the hybridization of the atom?": {
        "atoms": "4 atoms: C, C, H, H. Marked: the atom C.",
        "labels": ["sp3", "sp2", "sp", "p"], "right": 3, "picker": "Acetylene - Hybridization",
    },
    "Water: How large is the angle between the bonds?": {
        "atoms": "3 atoms: O, H, H. Marked: the bonds O\u2013H and O\u2013H.",
        "labels": ["90\u00b0", "109\u00b0", "120\u00b0", "180\u00b0"], "right": 2,
        "picker": "Water - Angle",
    },
}
# A block is ten answers; its feedback follows the pause of the eleventh.
ANSWERS_TO_FEEDBACK = 11
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\[?\{", re.S)


class Speech:
    """What Orca has said so far, read from its log as it grows."""

    def __init__(self, path):
        self.path = path
        self.read = 0

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return SPEECH.findall(log.read())

    def wait_for(self, what, test, seconds=120):
        """The first line after those already read for which test holds; fails after seconds."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            spoken = self.lines()
            for index in range(self.read, len(spoken)):
                if test(spoken[index]):
                    self.read = index + 1
                    print("heard: %r" % spoken[index])
                    return spoken[index]
            time.sleep(0.2)
        print("Orca said, after the last line expected:", file=sys.stderr)
        for line in self.lines()[self.read:]:
            print("  %r" % line, file=sys.stderr)
        fail("Orca did not say %s within %d s" % (what, seconds))

    def wait_for_text(self, text, seconds=120):
        return self.wait_for(repr(text), lambda line: line.strip() == text, seconds)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "150"] + list(names), check=True)


def trial_told(speech):
    """The trial a student hears: the question with the molecule, then its atoms."""
    line = speech.wait_for("a trial's question and molecule",
                           lambda line: line.rstrip(".").removesuffix(" image") in TRIALS)
    name = line.rstrip(".").removesuffix(" image")
    speech.wait_for_text(TRIALS[name]["atoms"], 30)
    return name


def where_am_i_and_flat_review(speech, trial):
    """Orca's own keys, on the keypad of its desktop layout: Enter asks where the focus is; minus
    enters and leaves flat review, which starts on the line under the focus."""
    key("KP_Enter")
    speech.wait_for("where am I", lambda line: line.startswith(trial) and
                    TRIALS[trial]["atoms"] in line, 60)
    key("KP_Subtract")
    speech.wait_for_text("Entering flat review.", 60)
    speech.wait_for("flat review's first line", lambda line: line.startswith(trial), 30)
    key("KP_Subtract")
    speech.wait_for_text("Leaving flat review.", 60)


def verdict(trial, chosen):
    labels = TRIALS[trial]["labels"]
    right = labels[TRIALS[trial]["right"] - 1]
    if labels[chosen - 1] == right:
        return "Right: %s." % right
    return "Wrong: you chose %s; the right answer is %s." % (labels[chosen - 1], right)


def verdict_told(speech, trial, chosen):
    expected = verdict(trial, chosen)
    # Orca names the role after the text: "label".
    speech.wait_for(repr(expected), lambda line: line.startswith(expected), 60)


def main():
    speech = Speech(sys.argv[1])
    speech.wait_for("the first instruction page", lambda line: "Welcome to Quellix" in line)
    key("Escape")

    trial = trial_told(speech)
    where_am_i_and_flat_review(speech, trial)
    # Neither trial's right answer is key 1: this verdict is a wrong one.
    key("1")
    verdict_told(speech, trial, 1)

    following = trial_told(speech)
    if following == trial:
        fail("the next trial was not told: %r twice" % trial)
    right = TRIALS[following]["right"]
    key(str(right))
    verdict_told(speech, following, right)

    # Tab reaches the answer buttons, each told with its label and key.
    trial = trial_told(speech)
    labels = TRIALS[trial]["labels"]
    for number in (1, 2):
        key("Tab")
        speech.wait_for_text("%s push button." % labels[number - 1], 60)
        speech.wait_for_text("Key %d." % number, 30)
    key("space")
    verdict_told(speech, trial, 2)
    answers = 3

    while answers < ANSWERS_TO_FEEDBACK:
        trial = trial_told(speech)
        key("1")
        verdict_told(speech, trial, 1)
        answers += 1

    summary = speech.wait_for("the feedback window's summary",
                              lambda line: re.search(r"Block 1: \d+ % correct, \d+\.\d seconds",
                                                     line))
    print("feedback: %r" % summary)
    key("Escape")
    speech.wait_for("the exit question",
                    lambda line: "Are you sure you want to exit Quellix now?" in line, 60)
    speech.wait_for_text("Yes push button.", 30)
    key("Escape")
    speech.wait_for_text("Continue push button.", 60)
    key("Return")
    trial_told(speech)

    key("alt+h", "a")
    speech.wait_for("the about box", lambda line: line.startswith("About Quellix dialog") and
                    "Copyright" in line, 60)
    speech.wait_for_text("OK push button.", 30)
    key("Escape")
    trial = trial_told(speech)
    # The picker opens on the trial shown.
    key("ctrl+F12")
    speech.wait_for("the trial picker", lambda line: line.startswith("Select Trial dialog"), 60)
    speech.wait_for_text(TRIALS[trial]["picker"] + ".", 60)
    key("Escape")
    trial_told(speech)
    key("alt+f", "x")


if __name__ == "__main__":
    main()
