#!/usr/bin/env python3
"""The end-to-end run (scripts/play-games.py) sent SIGTERM, SIGINT or SIGHUP to its process group, as
timeout or a cancelled job sends them, with made-up Wine and X tools: it ends with 128 + the signal's
number and leaves nothing running of what it started (its programs and tools run in sessions of their
own, which the signal does not reach), whether the signal comes while the simulator starts or while a
tool runs beside the programs.
    play-signal-check.py PLAY_GAMES"""
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
import uuid

script = os.path.abspath(sys.argv[1])
TAG = "KELVADI_PLAY_SIGNAL_CHECK"
# The simulator writes its port when asked (PORT); every tool then waits with a child of its own, as
# Wine's programs and a hung tool do, and only then notes its start in MARKS with both numbers: from
# that line on, those two are all that run of it (no command substitution after it forks a moment).
FAKE = r"""#!/bin/sh
name=${0##*/}
if [ "$name" = wine ] && [ -n "$PORT" ]; then
  case "$1" in *kelvadi-gamesim.exe)
    file=$(printf '%s' "$3" | sed 's/^Z://; s/\\/\//g')
    echo "$PORT" >"$file.part" && mv "$file.part" "$file"
  esac
fi
sleep 600 &
printf '%s %s %s %s\n' "$name" "$$" "$!" "$*" >>"$MARKS"
wait
"""
# stage: the start it waits for in the marks, the simulator's port or none, the processes running
# then (each made-up tool with its child).
STAGES = {
    "while the simulator starts": ("wine ", False, 2),
    "while a tool runs beside the programs": ("xdotool ", True, 6),
}


def tagged(value):
    """The running processes that carry this run's tag in their environment (zombies have ended)."""
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % name) as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
            with open("/proc/%s/environ" % name, "rb") as f:
                environ = f.read().split(b"\0")
        except (OSError, IndexError):
            continue
        if state not in ("Z", "X") and ("%s=%s" % (TAG, value)).encode() in environ:
            found.append(int(name))
    return found


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.05)
    return condition()


failures = []
listener = socket.socket()  # the simulator's channel: takes the connection, never answers
listener.bind(("127.0.0.1", 0))
listener.listen()
with tempfile.TemporaryDirectory() as folder:
    tools = os.path.join(folder, "tools")
    os.mkdir(tools)
    for name in ("wine", "xdotool", "import"):
        with open(os.path.join(tools, name), "w") as f:
            f.write(FAKE)
        os.chmod(os.path.join(tools, name), 0o755)
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        for stage, (mark, port, processes) in STAGES.items():
            case = "%s %s" % (number.name, stage)
            tag = uuid.uuid4().hex
            out = os.path.join(folder, tag)
            marks = os.path.join(folder, tag + ".marks")
            open(marks, "w").close()
            env = dict(os.environ, PATH=tools + os.pathsep + os.environ["PATH"], MARKS=marks,
                       PORT=str(listener.getsockname()[1]) if port else "", **{TAG: tag})
            run = subprocess.Popen([sys.executable, "-B", script, "--games", "1", "--bin", folder, "--program",
                                    folder, "--out", out, "--", os.path.join(tools, "wine")],
                                   env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True, start_new_session=True)
            before = len(failures)
            try:
                def reached():
                    with open(marks) as f:
                        return any(line.startswith(mark) for line in f)

                def noted():  # each settled start's shell and child
                    with open(marks) as f:
                        return [int(pid) for line in f for pid in line.split()[1:3]]

                def settled():  # proves that the scan of /proc sees what the run started
                    pids = noted()
                    return len(pids) == processes and set(pids) <= set(tagged(tag))
                if not wait_for(reached, 120):
                    failures.append("%s: the run never got there" % case)
                    continue
                if not wait_for(settled, 30):
                    pids = noted()
                    failures.append("%s: %d processes noted, %d of them seen running, not %d" %
                                    (case, len(pids), len(set(pids) & set(tagged(tag))), processes))
                    continue
                os.killpg(run.pid, number)
                try:
                    output, _ = run.communicate(timeout=120)
                except subprocess.TimeoutExpired:
                    failures.append("%s: the run still runs 120 s after the signal" % case)
                    continue
                if run.returncode != 128 + number:
                    failures.append("%s: the run ended with %s, not %d: %s" %
                                    (case, run.returncode, 128 + number, output.strip()))
                if "stopped by %s" % number.name not in output:
                    failures.append("%s: the run did not say it was stopped: %s" % (case, output.strip()))
                # The kills were sent before the run ended; a killed process takes a moment to go.
                if not wait_for(lambda: not tagged(tag), 5):
                    failures.append("%s: left running: %s" % (case, "; ".join(
                        open("/proc/%d/cmdline" % pid).read().replace("\0", " ") for pid in tagged(tag))))
                if len(failures) == before:
                    print("%s: exit %d, nothing left of %d processes" % (case, run.returncode, processes), flush=True)
            finally:
                if run.poll() is None:
                    os.killpg(run.pid, signal.SIGKILL)
                    run.wait()
                for pid in tagged(tag):  # a failing case leaves nothing for the next ones
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except OSError:
                        pass
listener.close()
for failure in failures:
    print("FAIL: " + failure)
if failures:
    print("play signal check: %d failures" % len(failures))
    sys.exit(1)
print("play signal check: ok")
