#!/usr/bin/python3
"""Checks what Orca said of two runs, the second started by a key held during the first, from
its debug file: every state of each run once, in order, the first run's end included.
orca_check.py ORCA_LOG"""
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
    if heard != STATES * 2:
        sys.exit(f"Orca said {of_run!r};\nall it said: {spoken!r}")
    print("orca: spoke each of the nine states of both runs once, in order, and both ends")


main()
