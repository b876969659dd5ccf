#!/usr/bin/python3
"""Checks what Orca said of a run started with Space, and of a second one during which Orca's
"where am I" was asked and the window was closed, from Orca's debug file and speech-
dispatcher's log: each state of the first run said once, in order, its sound begun within
MARGIN seconds of its drawing (a state is drawn each second from the press on); the second
run's states in order up to the close, and none begun after it; "where am I" answered during
the second run, and no third run; all in LANGUAGE (English unless given), in whose voice
speech-dispatcher was asked to speak. Prints the measured delays.
orca_check.py ORCA_LOG SPEECH_LOG PRESSED AGAIN CLOSED [LANGUAGE]
    (times in seconds since the epoch)"""
import datetime
import html
import pathlib
import re
import sys

from news import CAPTIONS, NEWS_IN

LANGUAGE = (sys.argv[6:] or ["en"])[0]
STATES = NEWS_IN[LANGUAGE]

# The sound of each state begins 0.5 to 1.1 s after it is drawn here, the last ones later as
# they wait behind the arcs, which take more than their second to say; a queue that falls
# behind, as one of long texts does, is seconds late by the fifth state. In German each text
# reaches the speech a little later, and the two arcs that begin with "Schwarz" take 0.2 s
# longer each than English's (tools/speech-pace): its last state is heard some 2 s after it is
# drawn.
MARGIN = {"en": 1.6, "de": 2.5}[LANGUAGE]
# What a state being said as the window closes may still take to begin.
CLOSE_MARGIN = 0.5


def orca_said(path):
    with open(path, errors="replace") as log:
        return [s.rstrip(". ") for s in re.findall(r"SPEECH OUTPUT: '(.*?)'", log.read())]


def speech_begun(path):
    """(seconds since the epoch, text) for each text whose sound began."""
    stamp = re.compile(r"^\[\w+ (\w+ +\d+ [\d:]+ \d+) : (\d+)\]")
    begun, pending, last = [], None, 0.0
    with open(path, errors="replace") as log:
        for line in log:
            match = stamp.match(line)
            if not match:
                continue
            when = datetime.datetime.strptime(match.group(1), "%b %d %H:%M:%S %Y").replace(
                tzinfo=datetime.timezone.utc).timestamp() + int(match.group(2)) / 1e6
            # The log reads the second and the microseconds apart: just after a second
            # turns, it may print the one before.
            if when < last - 0.5:
                when += 1.0
            last = when
            # The text as it goes to the synthesizer, in SSML (speech-dispatcher 0.12), or
            # unescaped from it (0.11).
            text = re.search(r"speechd: +escaped ssml '.*' to '(.*)'$", line) or \
                re.search(r"Command sent to output module: \|(<speak>.*</speak>)\|", line)
            if text:
                pending = html.unescape(re.sub(r"<[^>]*>", "", text.group(1))).rstrip(". ")
            elif "got begin" in line and pending is not None:
                begun.append((when, pending))
                pending = None
    return begun


def main():
    said = orca_said(sys.argv[1])
    begun = speech_begun(sys.argv[2])
    pressed, again, closed = (float(argument) for argument in sys.argv[3:6])
    failures = []

    of_runs = [s for s in said if s in STATES]
    first, second = of_runs[:len(STATES)], of_runs[len(STATES):]
    if first != STATES:
        failures.append(f"the first run was said as {first!r}")
    if not second or second != STATES[:len(second)] or len(second) == len(STATES):
        failures.append(f"the second run, closed part-way, was said as {second!r}")
    if of_runs.count(STATES[0]) != 2:
        failures.append("not exactly two runs")

    # "Where am I" on the focused button names it, among the second run's states.
    second_start = len(said) - 1 - said[::-1].index(STATES[0])
    answers = [i for i, s in enumerate(said) if CAPTIONS[LANGUAGE] in s and i > second_start]
    last_state = max(i for i, s in enumerate(said) if s in STATES)
    if not answers or answers[0] > last_state:
        failures.append("'where am I' was not answered during the second run")

    delays = []
    state_sounds = [(when, text) for when, text in begun if text in STATES and pressed < when < again]
    for step, state in enumerate(STATES):
        heard = [when for when, text in state_sounds if text == state]
        if not heard:
            failures.append(f"'{state}' was never heard")
            continue
        delays.append(heard[0] - (pressed + step))
    late = [f"{STATES[i]} {d:.2f} s" for i, d in enumerate(delays) if d > MARGIN]
    if late:
        failures.append(f"heard more than {MARGIN} s after being drawn: {late}")
    after_close = [(round(when - closed, 2), text) for when, text in begun
                   if when > closed + CLOSE_MARGIN and text in STATES]
    if after_close:
        failures.append(f"heard after the window closed: {after_close}")

    if LANGUAGE != "en" and f"SET self LANGUAGE {LANGUAGE}" not in pathlib.Path(sys.argv[2]).read_text(errors="replace"):
        failures.append(f"speech-dispatcher was never asked for the voice of {LANGUAGE}")

    print("orca: each state's sound began this long after it was drawn:",
          ", ".join(f"{d:.2f}" for d in delays), "s")
    if failures:
        sys.exit("orca: " + ";\n".join(failures) + f"\nall Orca said: {said!r}")
    print("orca: both runs said in order and in step, 'where am I' answered during the run, "
          "nothing after the close")


main()
