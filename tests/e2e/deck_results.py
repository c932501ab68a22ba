"""Checks a deck session's results file and report against the deck's keys.

Usage: deck_results.py DECK RESULTS GRADEBOOK REPORT_HTML
"""
import csv
import html
import sys

# A trial's name ends with its question's word, as the built-in trials' names do.
TRIAL_WORDS = {"angle": "Angle", "bonded_atoms": "Atom", "hybridization": "Hybridization"}
# The four round buttons' labels, top to bottom.
BUTTONS = {
    "angle": ["90°", "109°", "120°", "180°"],
    "bonded_atoms": ["1", "2", "3", "4"],
    "hybridization": ["sp3", "sp2", "sp", "p"],
}


def clicked_button(answer):
    """The button student_session.sh clicks for its answer: 1, 2, 3, 4, 1, ... then the 4th."""
    return (answer - 1) % 4 if answer <= 11 else 3


def fail(message):
    sys.exit(f"FAIL: {message}")


def keyed_trials(deck_path):
    """The trial name each row of the deck gets, with its question and the key as a label."""
    trials = {}
    with open(deck_path, newline="", encoding="utf-8") as deck:
        for row in csv.DictReader(deck):
            key = row["answer"]
            if row["question"] == "angle" and not key.endswith("°"):
                key += "°"
            name = f'{row["name"]} {TRIAL_WORDS[row["question"]]}'
            trials[name] = (row["question"], key)
    return trials


def main(deck_path, results_path, gradebook_path, report_path):
    trials = keyed_trials(deck_path)
    with open(results_path, newline="", encoding="utf-8") as results:
        rows = list(csv.DictReader(results))
    if len(rows) < 10:
        fail(f"{len(rows)} answers in the results file, not at least ten")
    for number, row in enumerate(rows, start=2):
        name = row["trial_name"]
        if name not in trials:
            fail(f"line {number}: {name!r} is none of the deck's trials {sorted(trials)}")
        question, key = trials[name]
        if row["question"] != question:
            fail(f"line {number}: {name} asked as {row['question']}, not {question}")
        if row["correct_answer"] != key:
            fail(f"line {number}: {name}'s right answer {row['correct_answer']}, not the key {key}")
        clicked = BUTTONS[question][clicked_button(int(row["answer"]))]
        if row["chosen_answer"] != clicked:
            fail(f"line {number}: chosen {row['chosen_answer']!r}, but {clicked!r} was clicked")
        right = row["chosen_answer"] == row["correct_answer"]
        if row["correct"] != ("1" if right else "0"):
            fail(f"line {number}: correct is {row['correct']} for {row['chosen_answer']}")
        if row["student"] != "Deck Student":
            fail(f"line {number}: student {row['student']!r}")
    print(f"{len(rows)} answers, each to a deck's trial with the key as its right answer")

    with open(gradebook_path, newline="", encoding="utf-8") as gradebook:
        grades = list(csv.reader(gradebook))
    if len(grades) != 2 or grades[1][0] != "Deck Student":
        fail(f"the gradebook holds {grades}, not one row for Deck Student")
    right = sum(row["correct"] == "1" for row in rows)
    accuracy = str(int(100 * right / len(rows) + 0.5))  # halves round up
    if grades[1][1] != str(len(rows)) or grades[1][2] != accuracy:
        fail(f"the report counts {grades[1][1]} answers at {grades[1][2]} %, "
             f"not {len(rows)} at {accuracy} %")
    with open(report_path, encoding="utf-8") as report:
        page = html.unescape(report.read())
    for name in {row["trial_name"] for row in rows}:
        if name not in page:
            fail(f"the report's page does not name the trial {name}")
    print(f"The report reads them: {grades[1][1]} answers, {grades[1][2]} % right")


if __name__ == "__main__":
    main(*sys.argv[1:])
