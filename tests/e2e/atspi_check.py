#!/usr/bin/python3
"""Reads the running program's accessibility tree over AT-SPI, as a screen reader does, and
follows the credit line with its action.  atspi_check.py OPENED_FILE ADDRESS"""
import sys
import time

import pyatspi
from gi.repository import GLib

from news import NEWS


def find_application(name, seconds=15):
    """The application `name` once its window is in the tree."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount:
                return app
        time.sleep(0.2)
    names = [app.name for app in pyatspi.Registry.getDesktop(0) if app is not None]
    sys.exit(f"no application {name!r} on the accessibility bus, only {names}")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def by_role_and_name(app, role, name):
    for node in descendants(app):
        if node.getRole() == role and node.name == name:
            return node
    roles = sorted({f"{n.getRoleName()} {n.name!r}" for n in descendants(app)})
    sys.exit(f"no {pyatspi.Atspi.Role(role).value_nick} {name!r}; the tree has: {roles}")


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def check_frame(app):
    """The window is a frame named by its title; what announces is nowhere in the tree, and
    everything the window holds has a name."""
    frame = app[0]
    assert frame.getRole() == pyatspi.ROLE_FRAME and frame.name == "Pentarc", \
        (frame.getRoleName(), frame.name)
    unnamed = [child.getRoleName() for child in frame if not child.name]
    assert not unnamed, f"unnamed in the window: {unnamed}"
    announcers = [n.getRoleName() for n in descendants(app)
                  if n.getRole() in (pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_STATUS_BAR)]
    assert not announcers, f"the announcer can be walked to: {announcers}"


def pump(seconds, until=lambda: False):
    """Hands on the events that arrive, until `until` holds or the time is up."""
    deadline = time.monotonic() + seconds
    while not until() and time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)


def listen_for_news():
    """Collects, from now on, each announcement and each change of a name, as said."""
    heard = []

    def hear(event):
        if event.type.startswith("object:announcement"):
            heard.append(str(event.any_data))
        elif event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(event.source.name)

    pyatspi.Registry.registerEventListener(
        hear, "object:property-change:accessible-name", "object:announcement")
    return heard


def check_area_description(app, button):
    """The drawing area's description says what it shows: before, during and after a run;
    and each state is told as news, in order, once."""
    area = by_role_and_name(app, pyatspi.ROLE_IMAGE, "Drawing area")
    assert area.description.startswith("Empty"), area.description
    heard = listen_for_news()
    button.queryAction().doAction(0)
    seen = []

    def finished():
        if area.description not in seen:
            seen.append(area.description)
        return "Finished" in area.description

    pump(15, finished)
    pump(1)
    assert heard == NEWS, heard
    during = [d for d in seen if " of 9" in d]
    assert len(during) >= 7 and during[0].startswith("Blue ring, 1 of 9"), seen
    assert "Finished" in area.description, area.description


def read_opened(opened_file):
    try:
        with open(opened_file) as f:
            return f.read().split()
    except FileNotFoundError:
        return []


def opened_soon(opened_file, count):
    """What was opened once `count` addresses have been, or 10 s have passed, and half a
    second more for one opened too many."""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and len(read_opened(opened_file)) < count:
        time.sleep(0.1)
    time.sleep(0.5)
    return read_opened(opened_file)


def check_gestures(link, opened_file):
    """The credit line opens its address once for each gesture: a double click once, two
    clicks 1.5 s apart twice, and a screen reader's click, a synthesized click and the press
    action within 100 ms, once."""
    x, y, width, height = link.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = x + width // 2, y + height // 2
    gestures = [
        ("a double click", 1, lambda: pyatspi.Registry.generateMouseEvent(x, y, "b1d")),
        ("two clicks 1.5 s apart", 2, lambda: (
            pyatspi.Registry.generateMouseEvent(x, y, "b1c"), time.sleep(1.5),
            pyatspi.Registry.generateMouseEvent(x, y, "b1c"))),
        ("a click and the press action", 1, lambda: (
            pyatspi.Registry.generateMouseEvent(x, y, "b1c"), time.sleep(0.05),
            link.queryAction().doAction(0))),
    ]
    for name, opens, gesture in gestures:
        time.sleep(1)  # apart from the gesture before
        before = len(read_opened(opened_file))
        gesture()
        opened = opened_soon(opened_file, before + opens)
        assert len(opened) - before == opens, f"{name}: opened {len(opened) - before} times"


def main():
    opened_file, address = sys.argv[1], sys.argv[2]
    app = find_application("Pentarc")

    button = by_role_and_name(app, pyatspi.ROLE_PUSH_BUTTON, "Draw rings")
    assert "Press" in action_names(button), action_names(button)
    for role, name in [(pyatspi.ROLE_IMAGE, "Reference picture"),
                       (pyatspi.ROLE_IMAGE, "Drawing area"), (pyatspi.ROLE_TEXT, "Explanation")]:
        node = by_role_and_name(app, role, name)
        assert node.description, f"{name} has no description"

    check_frame(app)
    check_area_description(app, button)
    check_frame(app)

    links = [n for n in descendants(app) if n.getRole() == pyatspi.ROLE_LINK]
    assert len(links) == 1, [n.name for n in links]
    link = links[0]
    assert link.name == "Web site of the Pentarc developers", link.name
    assert link.description == address, link.description
    assert not link.getState().contains(pyatspi.STATE_FOCUSABLE)
    names = action_names(link)
    assert names, "the link has no action"
    link.queryAction().doAction(0)
    assert opened_soon(opened_file, 1) == [address], read_opened(opened_file)
    check_gestures(link, opened_file)
    print("atspi: the tree names every control, the drawing area says what it shows, and the",
          "link's action opened", address, "once for each gesture")


if __name__ == "__main__":
    main()
