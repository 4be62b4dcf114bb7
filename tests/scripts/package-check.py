#!/usr/bin/env python3
"""Runs scripts/package.sh on a made-up build tree: with the three files it zips exactly them, side
by side, the program and the library stripped of their debug sections by the tree's own strip and
the build tree's copies unchanged; with one file missing, or no strip named by the tree, it fails,
says why and leaves no zip (not even an old one)."""
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

script = os.path.abspath(sys.argv[1])
PREFIX = "i686-w64-mingw32-"
BINARIES = ("Kelvadi.exe", "Register.dll")
# Made with debug sections, as the static runtime brings them.
SOURCE = "int kelvadi_made_up(int n) { return n * 3; }\nint main(void) { return kelvadi_made_up(0); }\n"


def sections(path):
    """The section names of a Windows binary."""
    out = subprocess.run([PREFIX + "objdump", "-h", path], capture_output=True, text=True, check=True).stdout
    return [line.split()[1] for line in out.splitlines() if line.split()[:1] and line.split()[0].isdigit()]


def run(env, cwd=None):
    return subprocess.run([script], env=env, cwd=cwd, capture_output=True, text=True, timeout=120)


with tempfile.TemporaryDirectory() as build:
    tree = os.path.join(build, "win32")
    bin_dir = os.path.join(tree, "bin")
    os.makedirs(bin_dir)
    source = os.path.join(build, "made-up.c")
    with open(source, "w") as f:
        f.write(SOURCE)
    for name, flags in (("Kelvadi.exe", []), ("Register.dll", ["-shared"])):
        subprocess.run([PREFIX + "gcc", "-g", *flags, "-o", os.path.join(bin_dir, name), source], check=True)
    with open(os.path.join(bin_dir, "Instructions.html"), "wb") as f:
        f.write(b"<html></html>")
    with open(os.path.join(bin_dir, "kelvadi-engine.exe"), "wb") as f:
        f.write(b"MZ not shipped")
    cache = os.path.join(tree, "CMakeCache.txt")

    def name_strip(path):
        with open(cache, "w") as f:
            f.write("CMAKE_STRIP:FILEPATH=%s\n" % path)

    name_strip(shutil.which(PREFIX + "strip"))
    files = {}
    for name in os.listdir(bin_dir):
        with open(os.path.join(bin_dir, name), "rb") as f:
            files[name] = f.read()
    shipped = sorted(BINARIES + ("Instructions.html",))
    for name in BINARIES:  # the check sees debug sections where there are some
        assert any(s.startswith(".debug_") for s in sections(os.path.join(bin_dir, name))), name
    env = dict(os.environ, KELVADI_BUILD_DIR=build)
    package = os.path.join(build, "Kelvadi.zip")

    # Zipped from the build tree given as it is and relative to the current folder.
    for where, env_case, cwd in (("absolute", env, None),
                                 ("relative", dict(os.environ, KELVADI_BUILD_DIR=os.path.basename(build)),
                                  os.path.dirname(build))):
        if os.path.exists(package):
            os.remove(package)
        done = run(env_case, cwd)
        assert done.returncode == 0, (where, done.stderr)
        assert package in done.stdout, (where, done.stdout)
        unpacked = os.path.join(build, "unpacked-" + where)
        with zipfile.ZipFile(package) as z:
            assert sorted(z.namelist()) == shipped, (where, z.namelist())
            assert z.read("Instructions.html") == files["Instructions.html"], where
            z.extractall(unpacked)
        for name in BINARIES:
            found = sections(os.path.join(unpacked, name))
            assert ".text" in found, (where, name, found)
            assert not [s for s in found if s.startswith(".debug_")], (where, name, found)
        for name, data in files.items():
            with open(os.path.join(bin_dir, name), "rb") as f:
                assert f.read() == data, (where, "the build tree's %s changed" % name)
        assert sorted(os.listdir(build)) == sorted(["Kelvadi.zip", "made-up.c", "win32"] +
                                                   [n for n in os.listdir(build) if n.startswith("unpacked-")]), \
            (where, "left behind: %s" % os.listdir(build))

    # Each failure names its reason and leaves no zip: an old one goes too.
    cases = [  # (what is wrong, how it is made, what the message names)
        ("no strip named", lambda: os.remove(cache), "CMakeCache.txt"),
        ("a strip that does not run", lambda: name_strip(os.path.join(build, "no-strip")), "no-strip"),
        ("Kelvadi.exe missing", lambda: os.remove(os.path.join(bin_dir, "Kelvadi.exe")), "Kelvadi.exe"),
    ]
    for what, make, named in cases:
        make()
        assert os.path.exists(package), what
        done = run(env)
        assert done.returncode != 0, "%s: succeeded" % what
        assert named in done.stderr, (what, done.stderr)
        assert not os.path.exists(package), "%s: a zip was left behind" % what
        with open(package, "wb") as f:
            f.write(b"an old zip")
print("package script: ok")
