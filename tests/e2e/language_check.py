#!/usr/bin/python3
"""Reads the running program over AT-SPI, as a screen reader does, and checks that it speaks
the language chosen from LANGUAGE and LANG, and tells that language as its locale.
  language_check.py LANG [LANGUAGE]"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

from atspi_check import descendants, find_application

# The first of LANGUAGE and LANG: the button's caption, how the explanation begins, the locale
# the application tells, and the memo's menu item that pastes, in Qt's own words.
EXPECTED = {
    "de_DE.UTF-8": ("Zeichnen", "Ein früheres Programm", "de_DE", "Einfügen"),
    "he_IL.UTF-8": ("צייר", "תוכנה קודמת", "he_IL", "הדבק"),
    "C.UTF-8": ("Draw rings", "An earlier program used the picture at\nthe right", "C", "Paste"),
    "fr:de": ("Dessiner", "Un programme antérieur", "fr_FR", "Coller"),
}
LOCALE_TYPE_MESSAGES = 1


def by_role(app, role):
    return [node for node in descendants(app) if node.getRole() == role]


def left_edge(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def application_locale(app):
    """What the application answers to GetLocale, which pyatspi does not ask."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, None, Gio.DBusCallFlags.NONE, -1).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None)
    reply = bus.call_sync(app.app.bus_name, app.path, "org.a11y.atspi.Application", "GetLocale",
                          GLib.Variant("(u)", (LOCALE_TYPE_MESSAGES,)), None,
                          Gio.DBusCallFlags.NONE, -1)
    return reply.unpack()[0]


def context_menu_items(memo, seconds=10):
    """The items of the menu a right click on the memo opens, as the menu tells them when it
    shows: a popup is not among the application's children."""
    items = []

    def shown(event):
        if event.source.getRole() == pyatspi.ROLE_POPUP_MENU and event.detail1 and not items:
            items.extend(item.name.split("\t")[0] for item in event.source)

    pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
    place = memo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(place.x + place.width // 2),
                    str(place.y + place.height // 2), "click", "3"], check=True)
    deadline = time.monotonic() + seconds
    while not items and time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)
    pyatspi.Registry.deregisterEventListener(shown, "object:state-changed:showing")
    return items


def main():
    lang, language = sys.argv[1], (sys.argv[2:] or [""])[0]
    case = language or lang
    caption, memo_start, locale, paste = EXPECTED[case]
    app = find_application("Pentarc")
    button = by_role(app, pyatspi.ROLE_PUSH_BUTTON)[0]
    assert button.name == caption, (button.name, caption)
    memo = by_role(app, pyatspi.ROLE_TEXT)[0]
    text = memo.queryText().getText(0, -1)
    assert text.startswith(memo_start), text[:60]
    assert application_locale(app) == locale, (application_locale(app), locale)
    # Written from the right, the window is mirrored: the memo right of the pictures.
    pictures = by_role(app, pyatspi.ROLE_IMAGE)
    memo_right_of_pictures = all(left_edge(memo) > left_edge(p) for p in pictures)
    assert memo_right_of_pictures == case.startswith("he"), \
        (left_edge(memo), [left_edge(p) for p in pictures])
    items = context_menu_items(memo)
    assert paste in items, (paste, items)
    print("ok", case, button.name, locale, paste)


main()
