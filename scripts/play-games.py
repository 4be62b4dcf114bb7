#!/usr/bin/env python3
"""Kelvadi.exe plays whole games against the simulated game; called by scripts/play.sh.

    play-games.py --games N --bin DIR --program DIR --out DIR [--timeout S] [--seed S] -- WINE...

Runs inside an X display with a Wine session ready: starts kelvadi-gamesim.exe (from --bin)
playing games against its greedy opponent, starts Kelvadi.exe (from --program, where its
Tavrix.ini lies), clicks "AutoPlay" with the X pointer (xdotool) and watches the games through
the simulator's channel. Prints a line per game and a summary; saves screenshots of the
desktop and the simulator's log in --out. Exit 0 when every game finished without a rejected
play or a lost tile; 1 with a message on a crash, a hang, a rejected play or a lost tile.
"""
import argparse
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "gamesim"))
import gamesim  # noqa: E402

# The desktop (1920 x 1200): Kelvadi's window at the top-left corner, where Windows puts it,
# the game's window to its right, the game's dialogs to the right of the game area; nothing
# covers the game.
GAME_RECT = (300, 40, 1024, 768)
TITLE = "Kelvadi 2.3 - Pogo Version"


class Failure(Exception):
    pass


def windows_path(path):
    """A Unix path as Wine's Z: drive sees it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def x(*args, check=True):
    """An xdotool command; its output."""
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    if check and result.returncode != 0:
        raise Failure("xdotool %s failed: %s" % (" ".join(args), result.stderr.strip()))
    return result.stdout


class Session:
    def __init__(self, args):
        self.args = args
        self.wine = args.wine
        self.out = args.out
        self.processes = []
        self.port = None
        self.kelvadi = None

    # --- starting -------------------------------------------------------------------------
    def start(self, name, command, cwd):
        log = open(os.path.join(self.out, name + ".stderr"), "w")
        process = subprocess.Popen([*self.wine, *command], cwd=cwd, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def start_game(self):
        port_file = os.path.join(self.out, "gamesim.port")
        if os.path.exists(port_file):
            os.remove(port_file)
        rect = " ".join(map(str, GAME_RECT)).split()
        self.sim = self.start("kelvadi-gamesim", [os.path.join(self.args.bin, "kelvadi-gamesim.exe"), "--port-file",
                               windows_path(port_file), "--rect", *rect, "--lifetime", "86400"], self.out)
        deadline = time.time() + 60
        while self.port is None:
            if self.sim.poll() is not None:
                raise Failure("kelvadi-gamesim.exe ended at start (exit %s)" % self.sim.returncode)
            if time.time() > deadline:
                raise Failure("kelvadi-gamesim.exe did not start within 60 s")
            try:
                with open(port_file) as f:
                    self.port = int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                time.sleep(0.2)

    def send(self, command):
        try:
            ok, reason, lines = gamesim.send(self.port, command)
        except (OSError, ConnectionError) as e:
            raise Failure("the simulated game does not answer '%s': %s" % (command, e))
        if not ok:
            raise Failure("the simulated game refused '%s': %s" % (command, reason))
        return lines

    def probe(self, what):
        result = subprocess.run([*self.wine, os.path.join(self.args.bin, "kelvadi-probe.exe"), what],
                                capture_output=True, text=True, cwd=self.out)
        figures = {}
        for line in result.stdout.splitlines():
            words = line.split()
            if len(words) >= 2:
                figures[words[0]] = [int(w) for w in words[1:]]
        return figures if result.returncode == 0 else None

    def start_kelvadi(self):
        self.kelvadi = self.start("Kelvadi", [windows_path(os.path.join(self.args.program, "Kelvadi.exe"))], self.args.program)
        deadline = time.time() + 60
        while True:
            self.check_alive()
            window = x("search", "--onlyvisible", "--name", "^%s$" % re.escape(TITLE), check=False).split()
            if window:
                self.kelvadi_x = window[0]
                break
            if time.time() > deadline:
                raise Failure("Kelvadi.exe shows no window within 60 s")
            time.sleep(0.3)
        # Kelvadi stands where Windows puts it (the top-left corner), the game to its right.
        found = self.probe("window")
        if not found:
            raise Failure("Kelvadi's window is not found from Windows")
        left, top, right, bottom = found["window"]
        g = (GAME_RECT[0], GAME_RECT[1], GAME_RECT[0] + GAME_RECT[2], GAME_RECT[1] + GAME_RECT[3])
        if left < g[2] and g[0] < right and top < g[3] and g[1] < bottom:
            raise Failure("Kelvadi's window %s covers the game's window %s" % (found["window"], list(g)))
        return found

    def click_autoplay(self, place):
        """Clicks "AutoPlay" with the X pointer until auto-play starts: switching it on lifts the
        pointer by 25 pixels (it stays where it is while no game is found)."""
        left, top, right, bottom = place["autoplay"]
        cx, cy = (left + right) // 2, (top + bottom) // 2
        for _ in range(20):
            x("mousemove", str(cx), str(cy))
            time.sleep(0.3)
            x("click", "1")
            deadline = time.time() + 3
            while time.time() < deadline:
                where = dict(w.split(":") for w in x("getmouselocation").split() if ":" in w)
                if int(where["x"]) == cx and int(where["y"]) == cy - 25:
                    return
                time.sleep(0.1)
        raise Failure("clicking AutoPlay did not start auto-play")

    # --- watching -------------------------------------------------------------------------
    def check_alive(self):
        if self.kelvadi is not None and self.kelvadi.poll() is not None:
            raise Failure("Kelvadi.exe ended (exit %s): a crash" % self.kelvadi.returncode)
        if self.sim.poll() is not None:
            raise Failure("kelvadi-gamesim.exe ended (exit %s)" % self.sim.returncode)
        if x("search", "--onlyvisible", "--name", "^Program Error$", check=False).strip():
            raise Failure("Wine shows a 'Program Error' window: a crash")

    def figures(self):
        figures = {}
        for line in self.send("game"):
            words = line.split()
            figures[words[0]] = words[1:]
        return figures

    def memory(self):
        """The Kelvadi process as Windows sees it from outside (kelvadi-probe)."""
        found = self.probe("figures") or {}
        return {key: found.get(key, [0])[0] for key in ("handles", "workingset", "private", "gdi")}

    def screenshot(self, name):
        path = os.path.join(self.out, name)
        subprocess.run(["import", "-window", "root", path], check=True)
        return path

    def play(self):
        games = self.args.games
        self.start_game()
        place = self.start_kelvadi()
        start_figures = self.memory()
        self.click_autoplay(place)
        self.send("game new %d opponent=greedy" % self.args.seed)
        shots = [self.screenshot("play-start.png")]
        print("Kelvadi plays %d game%s against the greedy opponent (PlaySpeed %d)" %
              (games, "" if games == 1 else "s", self.args.speed), flush=True)

        rows = []
        log_seen = 0
        current = {"plays": 0, "rejected": 0, "began": 0}
        game_started = run_started = time.time()
        middle_game = (games + 1) // 2
        plays_at_start = 0
        while len(rows) < games:
            time.sleep(1)
            self.check_alive()
            f = self.figures()
            plays, rejected, outside = int(f["plays"][0]), int(f["rejected"][0]), int(f["outside"][0])
            if rejected:
                raise Failure("a rejected play: %s" % self.problem_lines(log_seen, "rejected"))
            if outside:
                raise Failure("a lost tile (dropped outside the play zone): %s" %
                              self.problem_lines(log_seen, "outside"))
            if len(shots) == 1 and len(rows) + 1 == middle_game and plays - plays_at_start >= 8:
                shots.append(self.screenshot("play-middle.png"))
            if int(f["games"][0]) > len(rows):
                log = self.send("log")
                new, log_seen = log[log_seen:], len(log)
                with open(os.path.join(self.out, "gamesim.log"), "a") as saved:
                    saved.write("".join(line + "\n" for line in new))
                for line in new:
                    words = line.split()
                    if words[:3] == ["drop", "-", "empty"]:
                        raise Failure("a drag found no tile to play (lost tile): %s" % line)
                    if words[0] == "game" and len(words) == 3:
                        current = {"plays": 0, "rejected": 0, "began": int(words[2])}
                    elif words[0] == "play":
                        current["plays" if words[3] == "accepted" else "rejected"] += 1
                    elif words[0] == "gameover":
                        row = {"game": len(rows) + 1, "winner": "Kelvadi" if words[1] == "you" else "opponent",
                               "score": "%s-%s" % (words[2], words[3]), "tokens": int(words[4]),
                               "plays": current["plays"], "rejected": current["rejected"],
                               "seconds": (int(words[5]) - current["began"]) / 1000.0}
                        rows.append(row)
                        print("game %(game)d: score %(score)s, winner %(winner)s, tokens %(tokens)d, "
                              "plays %(plays)d, rejected plays %(rejected)d, time %(seconds).0f s" % row,
                              flush=True)
                        game_started, plays_at_start = time.time(), plays
                if len(rows) >= games:
                    # Once the game offers to play again, Kelvadi has read the end and counted it.
                    self.wait_for_log("opened playagain", log_seen, 15)
                    shots.append(self.screenshot("play-end.png"))
            elif time.time() - game_started > self.args.timeout:
                raise Failure("a hang: game %d did not finish within %d s (phase %s, plays %d)" %
                              (len(rows) + 1, self.args.timeout, " ".join(f["phase"]), plays - plays_at_start))
        end_figures = self.memory()
        f = self.figures()
        wins = sum(1 for r in rows if r["winner"] == "Kelvadi")
        total = time.time() - run_started
        print("summary: %d game%s finished, Kelvadi won %d; the simulator counts %s games, wins %s, losses %s, "
              "tokens %s, plays %s, rejected plays %s, lost tiles %s; %.0f s in all, %.0f s a game" %
              (len(rows), "" if len(rows) == 1 else "s", wins, f["games"][0], f["wins"][0], f["losses"][0],
               f["tokens"][0], f["plays"][0], f["rejected"][0], f["outside"][0], total, total / len(rows)))
        for name, m in (("start", start_figures), ("end", end_figures)):
            # Wine answers 0 for the handles, the private bytes and the GDI objects of a process.
            told = ", ".join("%s %d" % (what, m[key]) for what, key in
                             (("handles", "handles"), ("GDI objects", "gdi"), ("private KB", "private")) if m[key])
            print("Kelvadi.exe at the %s: working set %d KB%s" %
                  (name, m["workingset"], ", " + told if told else " (handles, GDI objects: not told)"))
        print("screenshots: %s" % ", ".join(shots))

    def wait_for_log(self, text, since, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if any(line.startswith(text) for line in self.send("log")[since:]):
                return
            time.sleep(0.2)

    def problem_lines(self, since, word):
        lines = [line for line in self.send("log")[since:] if word in line.split()]
        return "; ".join(lines[-3:]) or "(not in the log)"

    def stop(self):
        if self.port is not None:
            try:
                gamesim.send(self.port, "quit", timeout=5)
            except (OSError, ConnectionError):
                pass
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--games", type=int, required=True)
    parser.add_argument("--bin", required=True, help="the build tree's bin folder (the simulator, the probe)")
    parser.add_argument("--program", required=True, help="the folder with Kelvadi.exe and its Tavrix.ini")
    parser.add_argument("--out", required=True)
    parser.add_argument("--timeout", type=int, default=900, help="seconds a game may take")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--speed", type=int, default=1, help="the PlaySpeed in Tavrix.ini (for the report)")
    parser.add_argument("wine", nargs="+")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    session = Session(args)
    try:
        session.play()
    except Failure as e:
        print("play: FAILED: %s" % e, flush=True)
        try:
            print("play: screenshot at the failure: %s" % session.screenshot("play-failure.png"))
        except (OSError, subprocess.CalledProcessError):
            pass
        return 1
    finally:
        session.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
