"""Serves a folder over HTTP on 127.0.0.1 for a Windows test under Wine.

usage: serve_folder.py FOLDER PORT_FILE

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
devnull = os.open(os.devnull, os.O_RDWR)
for fd in (0, 1, 2):
    os.dup2(devnull, fd)

handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
threading.Thread(target=server.serve_forever, daemon=True).start()
with open(port_file + ".part", "w") as f:
    f.write(str(server.server_address[1]))
os.replace(port_file + ".part", port_file)

deadline = time.monotonic() + 120
while os.path.exists(port_file) and time.monotonic() < deadline:
    time.sleep(0.1)
server.shutdown()
