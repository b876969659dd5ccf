#!/usr/bin/python3
"""A peer that takes every connection on a Unix socket and never answers, as a hung X server
or bus does: silent_socket.py PATH. Says "listening" once connections can be made."""
import os
import socket
import sys


def main():
    path = sys.argv[1]
    if os.path.exists(path):
        os.unlink(path)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(16)
    print("listening", flush=True)
    taken = []
    while True:
        connection, _ = listener.accept()
        taken.append(connection)  # kept open, never read


if __name__ == "__main__":
    main()
