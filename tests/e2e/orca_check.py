#!/usr/bin/python3
"""Checks what Orca said of a run, from its debug file: every state of the run once, in
order, then nothing more of it.  orca_check.py ORCA_LOG"""
import re
import sys

STATES = ["Blue ring, 1 of 9", "Black ring, 2 of 9", "Red ring, 3 of 9", "Yellow ring, 4 of 9",
          "Green ring, 5 of 9", "Blue over yellow, 6 of 9", "Black over yellow, 7 of 9",
          "Black over green, 8 of 9",
          "Red over green, 9 of 9. Finished: five interlaced rings"]


def main():
    with open(sys.argv[1], errors="replace") as log:
        spoken = re.findall(r"SPEECH OUTPUT: '(.*?)'", log.read())
    of_run = [s for s in spoken if any(state in s for state in STATES)]
    heard = [next(state for state in STATES if state in s) for s in of_run]
    if heard != STATES:
        sys.exit(f"Orca said {of_run!r};\nall it said: {spoken!r}")
    print("orca: spoke each of the run's nine states once, in order, and its end")


main()
