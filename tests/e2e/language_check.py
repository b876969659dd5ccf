#!/usr/bin/python3
"""Reads the running program over AT-SPI, as a screen reader does, and checks that it speaks
the language chosen from LANGUAGE and LANG, and tells that language as its locale; written
from the right, that its pictures after a run are those of the program in English, to the
pixel, on the screen, and that the progress it then tells is in its locale's digits.
  language_check.py PROGRAM LANG [LANGUAGE]"""
import os
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

from atspi_check import descendants, find_application, listen_for_news, pump

# The first of LANGUAGE and LANG: the button's caption, how the explanation begins, the locale
# the application tells, and the memo's menu item that pastes, in Qt's own words.
EXPECTED = {
    "de_DE.UTF-8": ("Zeichnen", "Ein früheres Programm", "de_DE", "Einfügen"),
    "he_IL.UTF-8": ("לצייר", "תוכנה קודמת", "he_IL", "הדבק"),
    "ar_EG.UTF-8": ("ارسم", "استخدم برنامج سابق", "ar_EG", "ألصق"),
    "fa_IR.UTF-8": ("رسم", "برنامه‌ای قدیمی‌تر", "fa_IR", "چسباندن"),
    "C.UTF-8": ("Draw rings", "An earlier program used the picture at\nthe right", "C", "Paste"),
    "fr:de": ("Dessiner", "Un programme antérieur", "fr_FR", "Coller"),
    "en_US:de": ("Draw rings", "An earlier program used the picture at\nthe right", "en_US",
                 "Paste"),
}
RIGHT_TO_LEFT = ("he", "ar", "fa")
# The digit nine as the locale writes it, where it is not the Latin one.
NINE = {"ar_EG.UTF-8": "\u0669", "fa_IR.UTF-8": "\u06f9"}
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
    pump(seconds, lambda: items)
    pyatspi.Registry.deregisterEventListener(shown, "object:state-changed:showing")
    return items


def pictures_after_a_run(app):
    """The screen's pixels of each picture once a run has said its nine states."""
    heard = listen_for_news()
    by_role(app, pyatspi.ROLE_PUSH_BUTTON)[0].queryAction().doAction(0)
    pump(15, lambda: len(heard) >= 9)
    assert len(heard) == 9, heard
    pump(0.5)  # the last state painted
    pixels = []
    for picture in by_role(app, pyatspi.ROLE_IMAGE):
        place = picture.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        crop = f"{place.width}x{place.height}+{place.x}+{place.y}"
        pixels.append(subprocess.run(["import", "-window", "root", "-crop", crop, "rgb:-"],
                                     check=True, capture_output=True).stdout)
    return pixels


def check_progress_digits(app, nine):
    """After a run, the drawing area tells its last state as the ninth of nine, both numbers in
    the locale's digits and none in Latin ones."""
    descriptions = [picture.description for picture in by_role(app, pyatspi.ROLE_IMAGE)]
    last = [text for text in descriptions if text.count(nine) == 2]
    assert last and not any(digit in last[0] for digit in "0123456789"), descriptions


def english_pictures_after_a_run(program, app):
    """The same, of the program started anew in English, once `app` has ended."""
    os.kill(app.get_process_id(), signal.SIGTERM)
    pump(10, lambda: not [a for a in pyatspi.Registry.getDesktop(0)
                          if a is not None and a.name == "Pentarc"])
    environment = dict(os.environ, LANG="C.UTF-8", LANGUAGE="")
    english = subprocess.Popen([program], env=environment)
    try:
        return pictures_after_a_run(find_application("Pentarc"))
    finally:
        english.terminate()


def main():
    program, lang, language = sys.argv[1], sys.argv[2], (sys.argv[3:] or [""])[0]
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
    assert memo_right_of_pictures == case.startswith(RIGHT_TO_LEFT), \
        (left_edge(memo), [left_edge(p) for p in pictures])
    items = context_menu_items(memo)
    assert paste in items, (paste, items)
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    if memo_right_of_pictures:
        mirrored = pictures_after_a_run(app)
        if case in NINE:
            check_progress_digits(app, NINE[case])
        assert mirrored == english_pictures_after_a_run(program, app), \
            "the pictures differ from English's after a run"
    print("ok", case, caption, locale, paste)


main()
