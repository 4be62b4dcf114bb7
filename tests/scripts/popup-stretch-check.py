#!/usr/bin/env python3
"""The end-to-end run's pop-up stretch (scripts/play-games.py PopupStretch) against a made-up
simulator channel and clock: the pop-up opens over the hand (from the truth's window and anchor)
at its start, plain or always on top, one screenshot is taken while it stands, it closes after its
length; the plays, the game's raises and the pop-up's input are counted between the open and the
close, and the plays after it. The run's judgement: it fails on input on the pop-up, on no play
under a plain one, on a play under an always-on-top one, on no play after it, and on a stretch
that did not end."""
import importlib.util
import sys

found = importlib.util.spec_from_file_location("play_games", sys.argv[1])
play_games = importlib.util.module_from_spec(found)
sys.dont_write_bytecode = True
found.loader.exec_module(play_games)


class Clock:
    now = 1000.0

    def time(self):
        return self.now


class Channel:
    """The simulator as the stretch sees it: its truth, its log, the commands it gets."""

    def __init__(self):
        self.sent, self.log, self.shots = [], [], []

    def send(self, command):
        self.sent.append(command)
        if command == "truth":
            return ["window 300 40 1024 768", "anchor 512 470", "screen ..."]
        if command == "log":
            return list(self.log)
        return []

    def screenshot(self, name):
        self.shots.append(name)
        return "/out/" + name


clock = Clock()
play_games.time = clock


def run(kind, plays, raised=0, popup_input=(), end_open=False):
    """A stretch of 40 s from 20 s on, a tick a second; plays[t] is the plays at second t (the
    last value holds on), `raised` raises logged while it stands."""
    channel = Channel()
    clock.now = 1000.0
    stretch = play_games.PopupStretch(channel, kind, 20, 40)
    for second in range(0, 45 if end_open else 90):
        clock.now = 1000.0 + second
        if second == 30:
            channel.log += ["raised %d" % (30000 + i) for i in range(raised)]
            channel.log += list(popup_input)
        stretch.tick(plays[min(second, len(plays) - 1)])
    return channel, stretch


# A plain pop-up: 5 plays while it stands, raised once, more after.
plays = [0] * 20 + [1 + s // 8 for s in range(40)] + [6 + s for s in range(30)]
channel, stretch = run("normal", plays, raised=1)
assert channel.sent.count("popup 422 518 370 70") == 1, channel.sent  # (300+512-390, 40+470+8)
assert channel.sent.count("popup off") == 1, channel.sent
assert channel.shots == ["play-popup.png"], channel.shots
assert stretch.plays_close - stretch.plays_open == 5, (stretch.plays_open, stretch.plays_close)
assert stretch.raised_close - stretch.raised_open == 1
assert stretch.resumed_after is not None
assert stretch.problems() == [], stretch.problems()
assert "raises of the game 1" in stretch.report() and "input on the pop-up 0" in stretch.report(), stretch.report()

# An always-on-top pop-up: the command says so; no play under it, plays after it.
plays = [0] * 61 + [1 + s for s in range(30)]
channel, stretch = run("topmost", plays)
assert "popup 422 518 370 70 topmost" in channel.sent, channel.sent
assert stretch.problems() == [], stretch.problems()
assert "plays during it 0" in stretch.report(), stretch.report()

# What fails the run.
cases = [
    (run("normal", [3])[1], "no play while a plain pop-up"),
    (run("topmost", [0] * 30 + [1] * 60)[1], "1 plays while an always-on-top pop-up"),
    (run("topmost", [0] * 61 + [1] * 30, popup_input=["popup press left 600 530 31000"])[1], "input reached the pop-up"),
    (run("normal", [0] * 20 + [1 + s for s in range(40)] + [40] * 30)[1], "no play after the pop-up closed"),
    (run("normal", [0] * 20 + [1 + s for s in range(40)], end_open=True)[1], "did not end"),
]
for stretch, wanted in cases:
    found = "; ".join(stretch.problems())
    assert wanted in found, (wanted, found)
print("pop-up stretch: ok")
