#!/usr/bin/python3
"""Reads the running program over AT-SPI, as a screen reader does, and checks that it speaks
the language LANG gives.  language_check.py LANG"""
import sys
import time

import pyatspi

# LANG: the button's caption, and how the explanation begins.
EXPECTED = {
    "de_DE.UTF-8": ("Zeichnen", "Ein früheres Programm"),
    "he_IL.UTF-8": ("צייר", "תוכנה קודמת"),
    "C.UTF-8": ("Draw rings", "An earlier program used the picture at\nthe right"),
}


def find_application(seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == "pentarc" and app.childCount:
                return app
        time.sleep(0.2)
    sys.exit("no application pentarc on the accessibility bus")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def by_role(app, role):
    return [node for node in descendants(app) if node.getRole() == role]


def left_edge(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def main():
    caption, memo_start = EXPECTED[sys.argv[1]]
    app = find_application()
    button = by_role(app, pyatspi.ROLE_PUSH_BUTTON)[0]
    assert button.name == caption, (button.name, caption)
    memo = by_role(app, pyatspi.ROLE_TEXT)[0]
    text = memo.queryText().getText(0, -1)
    assert text.startswith(memo_start), text[:60]
    # Written from the right, the window is mirrored: the memo right of the pictures.
    pictures = by_role(app, pyatspi.ROLE_IMAGE)
    memo_right_of_pictures = all(left_edge(memo) > left_edge(p) for p in pictures)
    assert memo_right_of_pictures == sys.argv[1].startswith("he"), \
        (left_edge(memo), [left_edge(p) for p in pictures])
    print("ok", sys.argv[1], button.name)


main()
