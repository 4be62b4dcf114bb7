#!/usr/bin/env python3
"""The bootstrap (scripts/bootstrap.sh) with packages missing while another package manager holds
its lock: it says it waits, naming the holder, and goes on once the lock is free, or gives up after
its limit with a message naming the holder and installs nothing; with no lock held it installs at
once without a word about locks. The locks are made-up files held by a stand-in holder, and
dpkg-query and apt-get are stand-ins (nothing installed; apt-get notes its calls): the host's
package manager and its locks are never touched.
    bootstrap-lock-check.py BOOTSTRAP"""
import fcntl
import os
import subprocess
import sys
import tempfile
import time

script = os.path.abspath(sys.argv[1])
if os.geteuid() != 0:
    print("bootstrap lock check: installs only as root; skipped")
    sys.exit(77)

# The stand-in holder takes the lock as dpkg and apt do (a POSIX record lock), says so, and lets go
# when its standard input closes.
HOLDER = """import fcntl, sys
f = open(sys.argv[1], "w")
fcntl.lockf(f, fcntl.LOCK_EX)
print("held", flush=True)
sys.stdin.read()
"""


def wait_for_line(path, text, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        with open(path) as f:
            if text in f.read():
                return True
        time.sleep(0.05)
    return False


failures = []
with tempfile.TemporaryDirectory() as folder:
    tools = os.path.join(folder, "tools")
    os.mkdir(tools)
    calls = os.path.join(folder, "apt-calls")
    stand_ins = {"dpkg-query": "#!/bin/sh\nexit 1\n",
                 "apt-get": "#!/bin/sh\necho \"$*\" >>\"%s\"\n" % calls}
    for name, text in stand_ins.items():
        with open(os.path.join(tools, name), "w") as f:
            f.write(text)
        os.chmod(os.path.join(tools, name), 0o755)
    locks = [os.path.join(folder, name) for name in ("lock-frontend", "lists-lock")]
    for path in locks:
        open(path, "w").close()
    env = dict(os.environ, PATH=tools + os.pathsep + os.environ["PATH"], KELVADI_APT_LOCKS=" ".join(locks))
    cases = [  # (name, the lock held or None, when the holder lets go, the wait allowed, exit)
        ("no lock held", None, None, 5, 0),
        ("the second lock held, freed while it waits", locks[1], "waiting", 600, 0),
        ("the first lock held throughout", locks[0], None, 1, 1),
    ]
    for name, held, release, wait, want in cases:
        if os.path.exists(calls):
            os.remove(calls)
        holder = None
        if held:
            holder = subprocess.Popen([sys.executable, "-c", HOLDER, held], stdin=subprocess.PIPE,
                                      stdout=subprocess.PIPE, text=True)
            assert holder.stdout.readline().strip() == "held", name
        log = os.path.join(folder, "log")
        with open(log, "w") as out:
            run = subprocess.Popen([script], env=dict(env, KELVADI_APT_LOCK_WAIT=str(wait)), stdout=out,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
            if release and not wait_for_line(log, release, 60):
                failures.append("%s: it was not seen waiting" % name)
            if holder and release:
                holder.stdin.close()
                holder.wait()
            status = run.wait(timeout=120)
        if holder and holder.poll() is None:
            holder.stdin.close()
            holder.wait()
        with open(log) as f:
            said = f.read()
        installed = os.path.exists(calls)
        print("%s: exit %d; said: %s" % (name, status, said.strip().replace("\n", " | ")))
        if status != want:
            failures.append("%s: exit %d, not %d" % (name, status, want))
        if held:
            named = "%s, held by process %d (" % (held, holder.pid)
            if "waiting up to %d s for the package lock %s" % (wait, named) not in said:
                failures.append("%s: it did not say that it waits, naming the lock and its holder" % name)
            if want and "gave up after %d s: the package lock %s" % (wait, named) not in said:
                failures.append("%s: its failure does not name the lock and its holder" % name)
        elif "lock" in said:
            failures.append("%s: it spoke of a lock: %s" % (name, said))
        if installed != (want == 0):
            failures.append("%s: apt-get %s" % (name, "ran" if installed else "did not run"))
for failure in failures:
    print("FAIL: " + failure)
if failures:
    print("bootstrap lock check: %d failures" % len(failures))
    sys.exit(1)
print("bootstrap lock check: ok")
