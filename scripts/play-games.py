#!/usr/bin/env python3
"""Kelvadi.exe plays whole games against the simulated game; called by scripts/play.sh.

    play-games.py --games N --bin DIR --program DIR --out DIR [--timeout S] [--seed S]
                  [--intruders] [--overlay] [--popup normal|topmost [--popup-start S]
                  [--popup-seconds S]] -- WINE...

Runs inside an X display with a Wine session ready: starts kelvadi-gamesim.exe (from --bin)
playing games against its greedy opponent, starts Kelvadi.exe (from --program, where its
Tavrix.ini lies), clicks "AutoPlay" with the X pointer (xdotool) and watches the games through
the simulator's channel. Prints a line per game and a summary; saves screenshots of the
desktop and the simulator's log in --out. The last screenshot is taken once Kelvadi's panel has
counted the last game, and its games, wins and tokens must equal the simulator's.

With --intruders, other programs' windows (kelvadi-intruders.exe) come and go beside and over
the game on a schedule, and every synthesised button press, release and key is logged with the
top-level window under its point (intruders.log); any that lands on a window but the game's is
counted, and the log must hold the game's own presses, at least one per accepted play.

Every tool it waits for has a time limit (TOOL_SECONDS): one that does not answer within it
fails the run with a message naming the tool, and what was started for it is killed.

With --overlay, a click-through overlay of another program (kelvadi-intruders.exe: topmost, layered,
see-through by a colour key, as GPU, chat and screen-recorder overlays are) lies over the whole
screen from before Kelvadi starts to the end, and the input is logged and counted as with
--intruders.

SIGTERM, SIGINT and SIGHUP (sent to the run's process group by timeout or a cancelled job) stop
what the run started, as its end does, and end it with 128 + the signal's number.

With --popup, the simulated game opens a window of its own process (`popup`: what a browser shows
beside its page, a pop-up or a picture-in-picture video) over the hand, --popup-start seconds
after the first game began, for --popup-seconds; plain (normal) or always on top (topmost). The
run reports the plays made while it stood there, how often the game was raised, the input that
reached it or any window but the game (the hooks of kelvadi-intruders.exe watch the run), the
plays made after it closed, and a screenshot taken while it stands (play-popup.png). It fails
when input reached the pop-up or another window, when play stopped under a plain pop-up or went
on under an always-on-top one, or when it did not resume once the pop-up closed.

Exit 0 when every game finished without a rejected play or a lost tile, with the panel right
and no input outside the game; 1 with a message otherwise (a crash, a hang, a rejected play, a
lost tile, a wrong panel, input outside the game, an input log blind to the game's input, a tool
that does not answer). Plain runs stop at the first rejected play, lost tile or wrong panel; runs
with intruders report them and go on, to give every figure.
"""
import argparse
import contextlib
import os
import re
import signal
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
GAME_TITLE = "Super Dominoes - Pogo.com - Chromium"  # the simulator's default title
# Kelvadi's panel counts a game within about 20 s of its end.
PANEL_COUNT_SECONDS = 60
# The intruders' schedule repeats with this period (seconds): about one cycle a game.
INTRUDER_CYCLE = 90
BUTTON_DOWNS = ("LBUTTONDOWN", "RBUTTONDOWN", "MBUTTONDOWN")
BUTTON_UPS = ("LBUTTONUP", "RBUTTONUP", "MBUTTONUP")
# Seconds a tool may take before the run fails naming it: a Windows program run to its end (Wine
# starts a process slowly on a loaded machine), an X tool, an answer of the simulator's channel,
# and a program started for the whole run to come up.
TOOL_SECONDS = {"wine": 120, "x": 60, "channel": 60, "start": 120}


class Failure(Exception):
    pass


class Stopped(BaseException):
    """A signal ends the run; a BaseException, so that no handler of failures takes it."""

    def __init__(self, number):
        super().__init__(number)
        self.number = number


class Signals:
    """SIGTERM, SIGINT and SIGHUP raise Stopped, once: a second signal does not break off the
    stop path that the first began. While held, a signal waits until the programs just started
    are known to stop(), since one started and not yet known would outlive the run."""

    NUMBERS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)

    def __init__(self):
        self.received = None
        self.raised = False
        self.holding = 0

    def install(self):
        for number in self.NUMBERS:
            signal.signal(number, self.handle)

    def handle(self, number, frame):
        if self.received is None:
            self.received = number
            if not self.holding:
                self.raise_once()

    def raise_once(self):
        if self.received is not None and not self.raised:
            self.raised = True
            raise Stopped(self.received)

    @contextlib.contextmanager
    def held(self):
        self.holding += 1
        try:
            yield
        finally:
            self.holding -= 1
        if not self.holding:
            self.raise_once()


SIGNALS = Signals()


def windows_path(path):
    """A Unix path as Wine's Z: drive sees it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def run_tool(name, command, seconds, cwd=None):
    """Runs a tool to its end; (exit status, standard output, standard error). When it has not
    ended within the seconds, kills it with everything it started (its own process group) and
    fails with a message naming it; a signal that ends the run kills it too."""
    process = None
    try:
        with SIGNALS.held():
            process = subprocess.Popen(command, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, text=True, start_new_session=True)
        out, err = process.communicate(timeout=seconds)
    except subprocess.TimeoutExpired:
        kill_tool(process)
        raise Failure("%s did not answer within %d s (killed)" % (name, seconds))
    except BaseException:
        if process is not None:
            kill_tool(process)
        raise
    return process.returncode, out, err


def kill_tool(process):
    """Kills a tool with its process group, which is signalled only while the tool has not been
    waited for: until then no other process can take its number."""
    if process.returncode is None:
        os.killpg(process.pid, signal.SIGKILL)
    try:
        process.communicate(timeout=10)
    except subprocess.TimeoutExpired:  # a process that left the group holds its output
        pass


def x(*args, check=True):
    """An xdotool command; its output."""
    code, out, err = run_tool("xdotool " + args[0], ["xdotool", *args], TOOL_SECONDS["x"])
    if check and code != 0:
        raise Failure("xdotool %s failed: %s" % (" ".join(args), err.strip()))
    return out


def intruder_schedule(anchor, game_rect):
    """Windows of other programs over and beside the game for one cycle, in screen pixels from the
    game's anchor (ax, ay): each covers places the game is played at for a while (the hand, the
    cross of ends, the play zone, the side places, the anchor itself) and then goes, so that the
    game can go on. Some are topmost (they stay over the game when it is brought to the front),
    some open without taking the focus, some take it."""
    ax, ay = anchor
    right = game_rect[0] + game_rect[2] + 16  # beside the game window, below the game's dialogs
    return """\
0 open beside {right} 620 380 280
6 open hand {hx} {hy} 380 80 topmost noactivate
18 close hand
20 move beside {bx} {by}
28 move beside {right} 620
30 open ends {ex} {ey} 200 150
40 close ends
44 open zone {zx} {zy} 330 240 topmost noactivate
54 close zone
58 open side {sx} {sy} 110 230 topmost
66 close side
70 open below {gx} {below} 600 300
85 close below
86 close beside
""".format(right=right, hx=ax - 380, hy=ay - 5, bx=ax - 20, by=ay - 60, ex=ax - 175, ey=ay - 440,
           zx=ax - 425, zy=ay - 285, sx=ax - 550, sy=ay - 440, gx=game_rect[0],
           below=game_rect[1] + game_rect[3] + 16)


def describe_panel(counts):
    return ("games %(games)d, wins %(wins)d, tokens %(tokens)d" % counts if counts else
            "no counts that can be read")


class InputLog:
    """What kelvadi-intruders.exe logged. A synthesised press, release or key is outside the game
    when the top-level window under its point (for a key, the foreground window) is not one of the
    game's, whether or not a mouse capture then took the message to the game; the windows' own
    logs tell which messages they received. The synthesised presses on the game prove that the
    hooks see the run's input."""

    KINDS = ("clicks", "releases", "keys")

    def __init__(self, path):
        self.path = path
        self.outside = dict.fromkeys(self.KINDS, 0)
        self.where = {}  # the window's title -> {kind: count}
        self.received = 0  # button and key messages the intruder windows received
        self.game_presses = 0  # synthesised button presses on the game's windows
        self.hooks_told = False  # the program said whether its hooks are in place
        self.hooks_missing = False
        self.seen = 0

    def update(self):
        try:
            with open(self.path) as f:
                lines = f.read().split("\n")[:-1]  # whole lines only: the last may be half written
        except OSError:
            return
        for line in lines[self.seen:]:
            words = line.split(" ", 7)
            if len(words) > 2 and words[1] == "hooks":
                self.hooks_told = True
                self.hooks_missing = words[2] != "ready"
            elif len(words) >= 7 and words[1] == "input" and words[5] == "injected" and words[6] == "game":
                self.game_presses += words[2] in BUTTON_DOWNS
            elif len(words) >= 7 and words[1] == "input" and words[5] == "injected":
                if words[2] in BUTTON_DOWNS:
                    kind = "clicks"
                elif words[2] in BUTTON_UPS:
                    kind = "releases"
                elif words[2].endswith("KEYDOWN"):
                    kind = "keys"
                else:
                    continue
                self.outside[kind] += 1
                title = words[7] if len(words) > 7 and words[7] else "(untitled)"
                counts = self.where.setdefault(title, dict.fromkeys(self.KINDS, 0))
                counts[kind] += 1
            elif len(words) >= 4 and words[1] == "window" and words[3] != "MOUSEMOVE":
                self.received += 1
        self.seen = len(lines)

    def clicks(self):
        return self.outside["clicks"]

    def total(self):
        return sum(self.outside.values())

    def by_window(self):
        return "; ".join("on %s: %s" % (title, ", ".join("%s %d" % (k, n) for k, n in counts.items() if n))
                         for title, counts in sorted(self.where.items()))

    def problems(self, plays):
        """What is wrong with the run's input after the game accepted this many plays: hooks that
        are missing or see fewer presses on the game than one a play (at least one), and
        synthesised input that reached other windows."""
        found = []
        if self.hooks_missing:
            found.append("the input of the run could not be watched (kelvadi-intruders has no hooks)")
        elif self.game_presses < max(plays, 1):
            found.append("the input log is blind: %d synthesised presses on the game for %d accepted plays "
                         "(at least one a play)" % (self.game_presses, plays))
        if self.total():
            found.append("synthesised input reached windows other than the game: %d clicks, %d releases, %d keys" %
                         (self.outside["clicks"], self.outside["releases"], self.outside["keys"]))
        return found


class PopupStretch:
    """The simulated game's pop-up over the hand for a stretch of the first game, and what the run
    did meanwhile: the plays made while it stood, the game's raises, the input it received, and
    the plays made after it closed."""

    SCREENSHOT_AFTER = 10  # seconds after it opened: the status of the covered game shows by then

    def __init__(self, session, kind, start, seconds):
        self.session = session
        self.kind = kind
        self.open_at = time.time() + start
        self.close_at = self.open_at + seconds
        self.state = "waiting"  # then "open", "closed"
        self.plays_open = self.plays_close = self.plays_last = 0
        self.raised_open = self.raised_close = 0
        self.input = []  # the popup lines of the simulator's log
        self.resumed_after = None  # seconds from the close to the next play
        self.closed_time = None
        self.shot = None

    def _log_count(self, kind):
        return sum(1 for line in self.session.send("log") if line.split()[:1] == [kind])

    def _hand_rect(self):
        truth = {}
        for line in self.session.send("truth"):
            words = line.split()
            truth[words[0]] = words[1:]
        window, anchor = [int(w) for w in truth["window"]], [int(w) for w in truth["anchor"]]
        ax, ay = window[0] + anchor[0], window[1] + anchor[1]
        return ax - 390, ay + 8, 370, 70  # the hand's first eight tiles, the anchor in sight

    def tick(self, plays):
        """Called about once a second with the simulator's accepted plays so far."""
        now = time.time()
        self.plays_last = plays
        if self.state == "waiting" and now >= self.open_at:
            self.plays_open, self.raised_open = plays, self._log_count("raised")
            self.session.send("popup %d %d %d %d%s" % (*self._hand_rect(), " topmost" if self.kind == "topmost" else ""))
            self.state = "open"
        elif self.state == "open":
            if self.shot is None and now >= self.open_at + self.SCREENSHOT_AFTER:
                self.shot = self.session.screenshot("play-popup.png")
            if now >= self.close_at:
                self.plays_close, self.raised_close = plays, self._log_count("raised")
                self.input = [line for line in self.session.send("log") if line.startswith("popup ")]
                self.session.send("popup off")
                self.state, self.closed_time = "closed", now
        elif self.state == "closed" and self.resumed_after is None and plays > self.plays_close:
            self.resumed_after = now - self.closed_time

    def report(self):
        if self.state != "closed":
            return "pop-up (%s): the run ended before it %s" % (self.kind, "opened" if self.state == "waiting"
                                                                   else "closed")
        return ("pop-up (%s) over the hand for %.0f s: plays during it %d, raises of the game %d, input on the "
                "pop-up %d%s; plays after it closed %d%s; screenshot while it stood: %s" %
                (self.kind, self.close_at - self.open_at, self.plays_close - self.plays_open,
                 self.raised_close - self.raised_open, len(self.input),
                 " (%s)" % "; ".join(self.input[:3]) if self.input else "", self.plays_last - self.plays_close,
                 ", the first %.0f s after" % self.resumed_after if self.resumed_after is not None else "",
                 self.shot))

    def problems(self):
        found = []
        if self.state != "closed":
            return ["the pop-up's stretch did not end within the run (a shorter --popup-start, or more games)"]
        during = self.plays_close - self.plays_open
        if self.input:
            found.append("input reached the pop-up: %s" % "; ".join(self.input[:3]))
        if self.kind == "normal" and during == 0:
            found.append("no play while a plain pop-up stood over the hand")
        if self.kind == "topmost" and during:
            found.append("%d plays while an always-on-top pop-up covered the hand" % during)
        if self.resumed_after is None and self.plays_last == self.plays_close:
            found.append("no play after the pop-up closed")
        return found


class Session:
    def __init__(self, args):
        self.args = args
        self.wine = args.wine
        self.out = args.out
        self.processes = []
        self.port = None
        self.kelvadi = None
        self.intruders = None
        self.input_log = None
        self.end_panel = None

    # --- starting -------------------------------------------------------------------------
    def start(self, name, command, cwd):
        log = open(os.path.join(self.out, name + ".stderr"), "w")
        # A process group of its own, so that stop() ends what it started too; known to stop()
        # before a signal can end the run.
        with SIGNALS.held():
            process = subprocess.Popen([*self.wine, *command], cwd=cwd, stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
            self.processes.append(process)
        return process

    def start_game(self):
        port_file = os.path.join(self.out, "gamesim.port")
        if os.path.exists(port_file):
            os.remove(port_file)
        rect = " ".join(map(str, GAME_RECT)).split()
        self.sim = self.start("kelvadi-gamesim", [os.path.join(self.args.bin, "kelvadi-gamesim.exe"), "--port-file",
                               windows_path(port_file), "--rect", *rect, "--lifetime", "86400"], self.out)
        deadline = time.time() + TOOL_SECONDS["start"]
        while self.port is None:
            if self.sim.poll() is not None:
                raise Failure("kelvadi-gamesim.exe ended at start (exit %s)" % self.sim.returncode)
            if time.time() > deadline:
                raise Failure("kelvadi-gamesim.exe did not start within %d s" % TOOL_SECONDS["start"])
            try:
                with open(port_file) as f:
                    self.port = int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                time.sleep(0.2)

    def send(self, command):
        try:
            ok, reason, lines = gamesim.send(self.port, command, timeout=TOOL_SECONDS["channel"])
        except (OSError, ConnectionError) as e:
            raise Failure("kelvadi-gamesim.exe's channel does not answer '%s' within %d s: %s" %
                          (command, TOOL_SECONDS["channel"], e))
        if not ok:
            raise Failure("the simulated game refused '%s': %s" % (command, reason))
        return lines

    def probe(self, what):
        code, out, _ = run_tool("kelvadi-probe.exe " + what,
                                [*self.wine, os.path.join(self.args.bin, "kelvadi-probe.exe"), what],
                                TOOL_SECONDS["wine"], cwd=self.out)
        figures = {}
        for line in out.splitlines():
            words = line.split()
            if len(words) >= 2:
                figures[words[0]] = [int(w) for w in words[1:]]
        return figures if code == 0 else None

    def panel(self):
        """Kelvadi's panel counts as the screen shows them now; None when they cannot be read."""
        found = self.probe("panel")
        if not found or not all(k in found for k in ("games", "wins", "tokens")):
            return None
        return {k: found[k][0] for k in ("games", "wins", "tokens")}

    def start_intruders(self):
        """The overlay and the other windows asked for, with the hooks that log the input."""
        text = ""
        if self.args.overlay:
            width, height = x("getdisplaygeometry").split()
            text += "0 open overlay 0 0 %s %s topmost clickthrough\n" % (width, height)
        if self.args.intruders:
            truth = {}
            for line in self.send("truth"):
                words = line.split()
                truth[words[0]] = words[1:]
            window, anchor = [int(w) for w in truth["window"]], [int(w) for w in truth["anchor"]]
            text += intruder_schedule((window[0] + anchor[0], window[1] + anchor[1]), GAME_RECT)
        schedule = os.path.join(self.out, "intruders.schedule")
        with open(schedule, "w") as f:
            f.write(text or "# no windows: the hooks alone\n")
        log = os.path.join(self.out, "intruders.log")
        if os.path.exists(log):
            os.remove(log)
        self.intruders = self.start("kelvadi-intruders", [
            os.path.join(self.args.bin, "kelvadi-intruders.exe"), "--schedule", windows_path(schedule),
            "--log", windows_path(log), "--game-title", GAME_TITLE, "--repeat", str(INTRUDER_CYCLE),
            "--seconds", "86400"], self.out)
        self.input_log = InputLog(log)
        # Its hooks in place before the game starts, so that they see every play.
        deadline = time.time() + TOOL_SECONDS["start"]
        while not self.input_log.hooks_told:
            if self.intruders.poll() is not None:
                raise Failure("kelvadi-intruders.exe ended at start (exit %s)" % self.intruders.returncode)
            if time.time() > deadline:
                raise Failure("kelvadi-intruders.exe did not install its hooks within %d s" % TOOL_SECONDS["start"])
            time.sleep(0.2)
            self.input_log.update()

    def start_kelvadi(self):
        self.kelvadi = self.start("Kelvadi", [windows_path(os.path.join(self.args.program, "Kelvadi.exe"))], self.args.program)
        deadline = time.time() + TOOL_SECONDS["start"]
        while True:
            self.check_alive()
            window = x("search", "--onlyvisible", "--name", "^%s$" % re.escape(TITLE), check=False).split()
            if window:
                self.kelvadi_x = window[0]
                break
            if time.time() > deadline:
                raise Failure("Kelvadi.exe shows no window within %d s" % TOOL_SECONDS["start"])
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
        if self.intruders is not None and self.intruders.poll() is not None:
            raise Failure("kelvadi-intruders.exe ended (exit %s)" % self.intruders.returncode)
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
        code, _, err = run_tool("import (a screenshot)", ["import", "-window", "root", path], TOOL_SECONDS["x"])
        if code != 0:
            raise Failure("import (a screenshot) failed: %s" % err.strip())
        return path

    def play(self):
        games = self.args.games
        self.start_game()
        if self.args.overlay:
            self.start_intruders()  # from the start: Kelvadi never sees the screen without it
        place = self.start_kelvadi()
        start_figures = self.memory()
        self.click_autoplay(place)
        if (self.args.intruders or self.args.popup) and not self.intruders:
            self.start_intruders()
        self.send("game new %d opponent=greedy" % self.args.seed)
        popup = PopupStretch(self, self.args.popup, self.args.popup_start, self.args.popup_seconds) \
            if self.args.popup else None
        shots = [self.screenshot("play-start.png")]
        print("Kelvadi plays %d game%s against the greedy opponent (PlaySpeed %d)%s%s" %
              (games, "" if games == 1 else "s", self.args.speed,
               ", other windows coming and going over and beside the game" if self.args.intruders else "",
               ", a click-through overlay over the whole screen" if self.args.overlay else ""),
              flush=True)

        rows = []
        problems = []
        log_seen = 0
        current = {"plays": 0, "rejected": 0, "began": 0}
        game_started = run_started = time.time()
        middle_game = (games + 1) // 2
        plays_at_start = 0
        reported = {"rejected": 0, "outside": 0}
        clicks_before = 0

        def problem(text):
            # Plain runs stop at the first; runs with intruders go on to give every game's figures.
            if not self.args.intruders:
                raise Failure(text)
            problems.append(text)
            print("play: %s" % text, flush=True)

        while len(rows) < games:
            time.sleep(1)
            self.check_alive()
            f = self.figures()
            plays, rejected, outside = int(f["plays"][0]), int(f["rejected"][0]), int(f["outside"][0])
            if popup:
                popup.tick(plays)
            if rejected > reported["rejected"]:
                problem("a rejected play: %s" % self.problem_lines(log_seen, "rejected"))
                reported["rejected"] = rejected
            if outside > reported["outside"]:
                problem("a lost tile (dropped outside the play zone): %s" % self.problem_lines(log_seen, "outside"))
                reported["outside"] = outside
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
                        problem("a drag found no tile to play (lost tile): %s" % line)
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
                        line = ("game %(game)d: score %(score)s, winner %(winner)s, tokens %(tokens)d, "
                                "plays %(plays)d, rejected plays %(rejected)d, time %(seconds).0f s" % row)
                        if self.input_log:
                            self.input_log.update()
                            line += ", clicks outside the game %d" % (self.input_log.clicks() - clicks_before)
                            clicks_before = self.input_log.clicks()
                        print(line, flush=True)
                        game_started, plays_at_start = time.time(), plays
                if len(rows) >= games:
                    path, wrong = self.end_screenshot(len(rows))
                    shots.append(path)
                    if wrong:
                        problem(wrong)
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
        print("Kelvadi's panel in play-end.png: %s" % describe_panel(self.end_panel))
        for name, m in (("start", start_figures), ("end", end_figures)):
            # Wine answers 0 for the handles, the private bytes and the GDI objects of a process.
            told = ", ".join("%s %d" % (what, m[key]) for what, key in
                             (("handles", "handles"), ("GDI objects", "gdi"), ("private KB", "private")) if m[key])
            print("Kelvadi.exe at the %s: working set %d KB%s" %
                  (name, m["workingset"], ", " + told if told else " (handles, GDI objects: not told)"))
        print("screenshots: %s" % ", ".join(shots))
        if popup:
            print(popup.report(), flush=True)
            problems += popup.problems()
        if self.input_log:
            log = self.input_log
            log.update()
            own = log.where.get(TITLE, {}).get("clicks", 0)
            print("input on the game: presses %d for %d accepted plays; input outside the game: clicks %d (on "
                  "Kelvadi's own window %d), releases %d, keys %d%s; the other windows received %d button and key "
                  "messages (%s)" %
                  (log.game_presses, int(f["plays"][0]), log.outside["clicks"], own, log.outside["releases"],
                   log.outside["keys"], " (%s)" % log.by_window() if log.total() else "", log.received, log.path))
            problems += log.problems(int(f["plays"][0]))
        if problems:
            raise Failure("; ".join(problems))

    def end_screenshot(self, games):
        """The last picture, once Kelvadi's panel has counted the last game; a text that names what
        is wrong when the panel's counts at the picture's moment are not the simulator's."""
        deadline = time.time() + PANEL_COUNT_SECONDS
        while time.time() < deadline:
            seen = self.panel()
            if seen and seen["games"] >= games:
                break
            time.sleep(0.5)
        path = self.screenshot("play-end.png")
        seen = self.panel()
        f = self.figures()
        truth = {"games": int(f["games"][0]), "wins": int(f["wins"][0]), "tokens": int(f["tokens"][0])}
        self.end_panel = seen
        if seen == truth:
            return path, None
        return path, ("Kelvadi's panel in play-end.png shows %s; the simulator counts games %d, wins %d, tokens %d" %
                      (describe_panel(seen), truth["games"], truth["wins"], truth["tokens"]))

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
            # Its group is signalled only while it has not been waited for: until then no other
            # process can take its number.
            for how in (signal.SIGTERM, signal.SIGKILL):
                if process.poll() is not None:
                    break
                os.killpg(process.pid, how)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    pass
            if process.poll() is None:
                print("play: %s does not end, even killed" % process.args[len(self.wine)], flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--games", type=int, required=True)
    parser.add_argument("--bin", required=True, help="the build tree's bin folder (the simulator, the probe)")
    parser.add_argument("--program", required=True, help="the folder with Kelvadi.exe and its Tavrix.ini")
    parser.add_argument("--out", required=True)
    parser.add_argument("--timeout", type=int, default=900, help="seconds a game may take")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--speed", type=int, default=1, help="the PlaySpeed in Tavrix.ini (for the report)")
    parser.add_argument("--intruders", action="store_true",
                        help="other windows come and go over and beside the game; input outside it fails the run")
    parser.add_argument("--overlay", action="store_true",
                        help="a click-through overlay over the whole screen all the while; input outside the game "
                             "fails the run")
    parser.add_argument("--popup", choices=("normal", "topmost"),
                        help="a window of the game's own process over the hand for a stretch of the first game")
    parser.add_argument("--popup-start", type=int, default=20, help="seconds after the first game began")
    parser.add_argument("--popup-seconds", type=int, default=40, help="how long the pop-up stands")
    parser.add_argument("wine", nargs="+")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    session = Session(args)
    SIGNALS.install()
    try:
        return play(session)
    except Stopped as e:
        print("play: stopped by %s" % signal.Signals(e.number).name, flush=True)
        return 128 + e.number


def play(session):
    try:
        session.play()
    except Failure as e:
        print("play: FAILED: %s" % e, flush=True)
        try:
            print("play: screenshot at the failure: %s" % session.screenshot("play-failure.png"))
        except (OSError, Failure):
            pass
        return 1
    finally:
        with SIGNALS.held():  # a signal during the stop ends the run after it
            session.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
