#!/usr/bin/python3
"""Reads the running program over AT-SPI, as a screen reader does, and checks that it speaks
the language chosen from LANGUAGE and LANG, and tells that language as its locale.
  language_check.py LANG [LANGUAGE]"""
import sys

import pyatspi
from gi.repository import Gio, GLib

from atspi_check import descendants, find_application

# The first of LANGUAGE and LANG: the button's caption, how the explanation begins, and the
# locale the application tells.
EXPECTED = {
    "de_DE.UTF-8": ("Zeichnen", "Ein früheres Programm", "de_DE"),
    "he_IL.UTF-8": ("צייר", "תוכנה קודמת", "he_IL"),
    "C.UTF-8": ("Draw rings", "An earlier program used the picture at\nthe right", "C"),
    "fr:de": ("Dessiner", "Un programme antérieur", "fr_FR"),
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


def main():
    lang, language = sys.argv[1], (sys.argv[2:] or [""])[0]
    case = language or lang
    caption, memo_start, locale = EXPECTED[case]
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
    print("ok", case, button.name, locale)


main()
