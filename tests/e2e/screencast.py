#!/usr/bin/python3
"""Records a headless mutter's monitor, each frame it sends as a PNG in FOLDER (frame-0000.png
on), through mutter's ScreenCast service on the session bus and PipeWire (pipewire and
wireplumber running there), since mutter has no other way to show what it composes. It sends
a frame when the screen changes, so recording begins before the change to be seen. Records
until it is ended (SIGTERM).
  screencast.py CONNECTOR FOLDER     CONNECTOR as gdctl names it, e.g. Meta-0"""
import signal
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
    connector, folder = sys.argv[1:3]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    (session,) = call(bus, "/org/gnome/Mutter/ScreenCast", "", "CreateSession",
                      GLib.Variant("(a{sv})", ({},)), "(o)")
    no_cursor = {"cursor-mode": GLib.Variant("u", 0)}
    (stream,) = call(bus, session, ".Session", "RecordMonitor",
                     GLib.Variant("(sa{sv})", (connector, no_cursor)), "(o)")
    node = pipewire_node(bus, stream, lambda: call(bus, session, ".Session", "Start"))
    recorder = subprocess.Popen(["gst-launch-1.0", "-q", "pipewiresrc", f"path={node}",
                                 "always-copy=true", "!", "videoconvert", "!",
                                 "pngenc", "snapshot=false", "!",
                                 "multifilesink", f"location={folder}/frame-%04d.png"])
    try:
        recorder.wait()
    finally:
        recorder.terminate()
        try:
            call(bus, session, ".Session", "Stop")
        except GLib.Error:
            pass  # mutter has ended it, as when the stream broke


if __name__ == "__main__":
    main()
