#!/usr/bin/env python3
"""Sends one command to a running kelvadi-gamesim and prints the reply's data lines.

    gamesim.py (--port N | --port-file PATH) COMMAND [WORDS...]

Exit status 0 when the simulator answers "ok", 1 on "error <reason>" (the reason goes to
standard error), 2 when it cannot be reached.
"""
import argparse
import socket
import sys
import time


def send(port, command, timeout=30.0):
    """Returns (ok, reason, lines) of one command on a connection of its own; socket.timeout (an
    OSError) when the whole reply has not come within the timeout."""
    deadline = time.monotonic() + timeout
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
        s.sendall((command + "\n").encode())
        lines, pending = [], b""
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise socket.timeout("no complete reply within %g s" % timeout)
            s.settimeout(left)
            chunk = s.recv(4096)
            if not chunk:
                raise ConnectionError("no complete reply")
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                text = line.decode(errors="replace").rstrip("\r")
                if text == ".":
                    first = lines[0] if lines else ""
                    ok = first == "ok"
                    reason = first[6:] if first.startswith("error ") else first
                    return ok, ("" if ok else reason), lines[1:]
                lines.append(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--port", type=int)
    where.add_argument("--port-file")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    port = args.port
    try:
        if port is None:
            with open(args.port_file) as f:
                port = int(f.read().split()[0])
        ok, reason, lines = send(port, " ".join(args.command))
    except (OSError, ValueError, IndexError, ConnectionError) as e:
        print(f"gamesim.py: {e}", file=sys.stderr)
        return 2
    for line in lines:
        print(line)
    if not ok:
        print(f"error {reason}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
