#!/usr/bin/env python3
"""Gives a PE file SOURCE_DATE_EPOCH as its time stamp, in place.

makensis runs it on the installer's header (its !packhdr), which NSIS ships with the time
Debian built it: the installer, and the uninstaller it writes from that header, then carry
the build's time as the program's files do.
  pe-time-stamp.py FILE
"""
import os
import struct
import sys


def main(path):
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    with open(path, "r+b") as pe:
        header = pe.read(0x40)
        if header[:2] != b"MZ":
            sys.exit(f"{path}: not a PE file")
        (at,) = struct.unpack_from("<I", header, 0x3C)
        pe.seek(at)
        if pe.read(4) != b"PE\0\0":
            sys.exit(f"{path}: not a PE file")
        # The COFF header: machine (2 bytes), number of sections (2), then the time stamp.
        pe.seek(at + 8)
        pe.write(struct.pack("<I", epoch))


if __name__ == "__main__":
    main(sys.argv[1])
