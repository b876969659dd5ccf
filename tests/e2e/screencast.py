#!/usr/bin/python3
"""Saves one frame of a headless mutter's monitor as a PNG, through mutter's ScreenCast
service on the session bus and PipeWire (pipewire and wireplumber running there), since
mutter has no other way to show what it composes.
  screencast.py CONNECTOR PICTURE.png     CONNECTOR as gdctl names it, e.g. Meta-0"""
import subprocess
import sys

from gi.repository import Gio, GLib

SERVICE = "org.gnome.Mutter.ScreenCast"


def call(bus, path, interface, method, args=None, reply=None):
    return bus.call_sync(SERVICE, path, f"{SERVICE}{interface}", method, args,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 10000, None).unpack()


def pipewire_node(bus, stream, start):
    """The PipeWire node the stream is given once the session has started."""
    found = []
    loop = GLib.MainLoop()

    def added(_connection, _sender, _path, _interface, _signal, parameters):
        found.append(parameters.unpack()[0])
        loop.quit()

    bus.signal_subscribe(SERVICE, f"{SERVICE}.Stream", "PipeWireStreamAdded", stream, None,
                         Gio.DBusSignalFlags.NONE, added)
    start()
    GLib.timeout_add_seconds(10, loop.quit)
    loop.run()
    if not found:
        sys.exit("screencast.py: mutter gave the stream no PipeWire node within 10 s")
    return found[0]


def main():
    connector, picture = sys.argv[1:3]
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    (session,) = call(bus, "/org/gnome/Mutter/ScreenCast", "", "CreateSession",
                      GLib.Variant("(a{sv})", ({},)), "(o)")
    no_cursor = {"cursor-mode": GLib.Variant("u", 0)}
    (stream,) = call(bus, session, ".Session", "RecordMonitor",
                     GLib.Variant("(sa{sv})", (connector, no_cursor)), "(o)")
    node = pipewire_node(bus, stream, lambda: call(bus, session, ".Session", "Start"))
    try:
        subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", f"path={node}", "num-buffers=1",
                        "always-copy=true", "!", "videoconvert", "!", "pngenc", "!",
                        "filesink", f"location={picture}"], check=True, timeout=20)
    finally:
        call(bus, session, ".Session", "Stop")


if __name__ == "__main__":
    main()
