"""Serves a folder over HTTP on 127.0.0.1 for a Windows test under Wine.

usage: serve_folder.py FOLDER PORT_FILE [MODE]

MODE "files" (the default) serves the folder's files. Two modes play a
misbehaving server, answering every request with a body that never ends:
"flood" as fast as it can, "trickle" one byte every 200 ms.

A Windows process cannot end a Linux one, so the server writes its port to
PORT_FILE, lets go of the test's output and stops by itself once PORT_FILE is
deleted (or after two minutes at most).
"""
import functools
import http.server
import os
import sys
import threading
import time

folder, port_file = sys.argv[1], sys.argv[2]
mode = sys.argv[3] if len(sys.argv) > 3 else "files"
deadline = time.monotonic() + 120
devnull = os.open(os.devnull, os.O_RDWR)
for fd in (0, 1, 2):
    os.dup2(devnull, fd)


def serving():
    return os.path.exists(port_file) and time.monotonic() < deadline


class EndlessHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.end_headers()
        chunk = b"x" * 65536 if mode == "flood" else b"x"
        try:
            while serving():
                self.wfile.write(chunk)
                self.wfile.flush()
                if mode == "trickle":
                    time.sleep(0.2)
        except OSError:
            pass  # the client has gone


if mode == "files":
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
else:
    handler = EndlessHandler
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
with open(port_file + ".part", "w") as f:
    f.write(str(server.server_address[1]))
os.replace(port_file + ".part", port_file)

while serving():
    time.sleep(0.1)
server.shutdown()
