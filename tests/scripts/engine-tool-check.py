#!/usr/bin/env python3
"""Runs kelvadi-engine as a process: 1 MiB of random bytes must give one
error line per input line and exit 0; the sample game must give no error."""
import random
import subprocess
import sys

tool, sample = sys.argv[1], sys.argv[2]

data = random.Random(20261212).randbytes(1 << 20)
run = subprocess.run([tool], input=data, capture_output=True, timeout=100)
assert run.returncode == 0, f"exit code {run.returncode}: {run.stderr[:500]!r}"
lines = run.stdout.split(b"\n")
assert lines[-1] == b"", "output does not end with a newline"
lines = lines[:-1]
expected = data.count(b"\n") + (0 if data.endswith(b"\n") else 1)
assert len(lines) == expected, f"{len(lines)} answers for {expected} lines"
bad = [l for l in lines if not l.startswith(b"error ")]
assert not bad, f"not an error: {bad[0][:200]!r}"

with open(sample, "rb") as f:
    game = f.read()
run = subprocess.run([tool], input=game, capture_output=True, timeout=100)
assert run.returncode == 0, f"exit code {run.returncode}"
out = run.stdout.decode("ascii").splitlines()
assert out and not any(l.startswith("error") for l in out), "\n".join(out)
decides = game.count(b"\ndecide ")
assert sum(l.startswith("move") for l in out) == decides, "one move line per decide"
print(f"{len(lines)} random lines, {decides} sample decisions: ok")
