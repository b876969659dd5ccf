#!/usr/bin/python3
"""What the held-input test does over AT-SPI, as a screen reader would.
  held_atspi.py press   presses "Draw rings" with its action: the keyboard stays where it is.
  held_atspi.py memo    prints the memo's text, once all of it is selected with the caret at
                        its start (as Ctrl+End, Shift+Ctrl+Home leave it), which no input
                        before them leaves: on Wayland this is how the test reads the memo."""
import sys
import time

import pyatspi

from atspi_check import by_role_and_name, find_application


def press(app):
    by_role_and_name(app, pyatspi.ROLE_PUSH_BUTTON, "Draw rings").queryAction().doAction(0)


def all_selected_from_start(text):
    length = text.characterCount
    start, end = text.getSelection(0) if text.getNSelections() else (0, 0)
    return length > 0 and (start, end) == (0, length) and text.caretOffset == 0


def memo(app, seconds=30):
    text = by_role_and_name(app, pyatspi.ROLE_TEXT, "Explanation").queryText()
    deadline = time.monotonic() + seconds
    while not all_selected_from_start(text):
        if time.monotonic() > deadline:
            sys.exit(f"the memo's text was never all selected: {text.getText(0, -1)!r}")
        time.sleep(0.1)
    sys.stdout.write(text.getText(0, -1))


def main():
    app = find_application("Pentarc")
    {"press": press, "memo": memo}[sys.argv[1]](app)


if __name__ == "__main__":
    main()
