#!/usr/bin/env python3
"""Runs scripts/package.sh on a made-up build tree: with the three files it
zips exactly them, side by side and unchanged; with one missing it fails,
names the file and leaves no zip (not even an old one)."""
import os
import subprocess
import sys
import tempfile
import zipfile

script = os.path.abspath(sys.argv[1])
files = {"Kelvadi.exe": b"MZ program", "Register.dll": b"MZ library", "Instructions.html": b"<html></html>"}

with tempfile.TemporaryDirectory() as build:
    bin_dir = os.path.join(build, "win32", "bin")
    os.makedirs(bin_dir)
    for name, data in files.items():
        with open(os.path.join(bin_dir, name), "wb") as f:
            f.write(data)
    with open(os.path.join(bin_dir, "kelvadi-engine.exe"), "wb") as f:
        f.write(b"MZ not shipped")
    env = dict(os.environ, KELVADI_BUILD_DIR=build)
    package = os.path.join(build, "Kelvadi.zip")

    run = subprocess.run([script], env=env, capture_output=True, text=True, timeout=60)
    assert run.returncode == 0, run.stderr
    assert package in run.stdout, run.stdout
    with zipfile.ZipFile(package) as z:
        assert sorted(z.namelist()) == sorted(files), z.namelist()
        for name, data in files.items():
            assert z.read(name) == data, name

    # A build tree named relative to the current folder.
    os.remove(package)
    relative = dict(os.environ, KELVADI_BUILD_DIR=os.path.basename(build))
    run = subprocess.run([script], env=relative, cwd=os.path.dirname(build), capture_output=True,
                         text=True, timeout=60)
    assert run.returncode == 0, run.stderr
    with zipfile.ZipFile(package) as z:
        assert sorted(z.namelist()) == sorted(files), z.namelist()

    os.remove(os.path.join(bin_dir, "Kelvadi.exe"))
    run = subprocess.run([script], env=env, capture_output=True, text=True, timeout=60)
    assert run.returncode != 0, "succeeded without Kelvadi.exe"
    assert "Kelvadi.exe" in run.stderr, run.stderr
    assert not os.path.exists(package), "a zip was left behind"
print("package script: ok")
