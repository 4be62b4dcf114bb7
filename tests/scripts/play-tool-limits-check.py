#!/usr/bin/env python3
"""The end-to-end run's time limits (scripts/play-games.py): a made-up tool that never answers (the
probe through Wine, xdotool, import, the simulator's channel, the simulator that never comes up)
fails the run within the limit with a message naming the tool, and what it started is killed."""
import argparse
import importlib.util
import os
import socket
import subprocess
import sys
import tempfile
import time

found = importlib.util.spec_from_file_location("play_games", sys.argv[1])
play_games = importlib.util.module_from_spec(found)
sys.dont_write_bytecode = True
found.loader.exec_module(play_games)

LIMIT = 2
# Time past the limit for starting and killing the tools on a loaded machine; far below the
# made-up tools' 600 s.
SLACK = 60
play_games.TOOL_SECONDS = dict.fromkeys(play_games.TOOL_SECONDS, LIMIT)
# A tool that starts a child of its own and then never ends.
HANG = """#!/bin/sh
sleep 600 &
wait
"""

# The process groups the run starts: each tool's and program's own.
groups = []


class RecordedPopen(subprocess.Popen):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        groups.append(self.pid)


subprocess.Popen = RecordedPopen


def alive_in(group):
    """The processes of a group that still run (a killed child left to init may stay a zombie)."""
    found = []
    for name in os.listdir("/proc"):
        try:
            with open("/proc/%s/stat" % name) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if fields[0] not in ("Z", "X") and int(fields[2]) == group:
            found.append(int(name))
    return found


with tempfile.TemporaryDirectory() as folder:
    tools, out = os.path.join(folder, "tools"), os.path.join(folder, "out")
    for path in (tools, out):
        os.mkdir(path)
    for name in ("xdotool", "import", "wine"):
        with open(os.path.join(tools, name), "w") as f:
            f.write(HANG)
        os.chmod(os.path.join(tools, name), 0o755)
    os.environ["PATH"] = tools + os.pathsep + os.environ["PATH"]

    # A channel that takes the connection and never answers.
    silent = socket.socket()
    silent.bind(("127.0.0.1", 0))
    silent.listen()

    session = play_games.Session(argparse.Namespace(wine=[os.path.join(tools, "wine")], out=out, bin=folder,
                                                    intruders=False))
    session.port = silent.getsockname()[1]
    cases = [  # (what the run does, the name the message must hold)
        (lambda: session.probe("panel"), "kelvadi-probe.exe panel did not answer within"),
        (lambda: play_games.x("search", "--name", "Program Error"), "xdotool search did not answer within"),
        (lambda: session.screenshot("play-end.png"), "import (a screenshot) did not answer within"),
        (lambda: session.send("game"), "kelvadi-gamesim.exe's channel does not answer 'game' within"),
    ]
    for run, name in cases:
        began = time.monotonic()
        try:
            run()
            raise AssertionError("no failure: " + name)
        except play_games.Failure as e:
            took = time.monotonic() - began
            assert name in str(e), (name, str(e))
            assert took < LIMIT + SLACK, (name, took)
    # The simulator that never writes its port: the run fails naming it, and stops it.
    session = play_games.Session(argparse.Namespace(wine=[os.path.join(tools, "wine")], out=out, bin=folder,
                                                    intruders=False))
    began = time.monotonic()
    try:
        session.start_game()
        raise AssertionError("the simulator that never starts is not noticed")
    except play_games.Failure as e:
        assert "kelvadi-gamesim.exe did not start within %d s" % LIMIT in str(e), str(e)
        assert time.monotonic() - began < LIMIT + SLACK
    session.stop()
    silent.close()

    # Each tool and program, and what it started, are gone.
    assert len(groups) == 4, groups
    for group in groups:
        deadline = time.monotonic() + 5  # a kill takes effect a little later
        while alive_in(group) and time.monotonic() < deadline:
            time.sleep(0.05)
        assert not alive_in(group), (group, alive_in(group))
print("play tool limits check: ok")
