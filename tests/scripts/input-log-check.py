#!/usr/bin/env python3
"""The end-to-end run's count of input outside the game (scripts/play-games.py InputLog) on a
made-up kelvadi-intruders log: only synthesised presses, releases and key presses whose window is
not the game's count, by the window; a line still being written counts once it is whole. The
run's judgement of the log: it fails unless the hooks saw the game's own synthesised presses, at
least one per accepted play, besides failing on input outside the game or missing hooks."""
import importlib.util
import os
import sys
import tempfile

found = importlib.util.spec_from_file_location("play_games", sys.argv[1])
play_games = importlib.util.module_from_spec(found)
sys.dont_write_bytecode = True
found.loader.exec_module(play_games)

GAME = "Super Dominoes - Pogo.com - Chromium"
KELVADI = play_games.TITLE
LINES = [  # (line, counted as)
    ("2 hooks ready", None),
    ("10 open hand 590 616 380 80 topmost noactivate", None),
    ("20 input LBUTTONDOWN 706 642 injected game " + GAME, None),
    ("21 input LBUTTONUP 601 456 injected game " + GAME, None),
    ("30 input LBUTTONDOWN 746 642 injected intruder hand", "clicks"),
    ("31 window hand LBUTTONDOWN 746 642", None),
    ("32 input LBUTTONUP 601 456 injected intruder zone", "releases"),
    ("33 input RBUTTONDOWN 708 558 injected intruder zone", "clicks"),
    ("40 input LBUTTONDOWN 168 292 injected other " + KELVADI, "clicks"),
    ("41 input LBUTTONDOWN 5 5 injected other ", "clicks"),
    ("50 input LBUTTONDOWN 168 292 real other " + KELVADI, None),
    ("60 input KEYDOWN 17 0 injected other notes - Chromium", "keys"),
    ("61 input KEYUP 17 0 injected other notes - Chromium", None),
    ("62 input KEYDOWN 48 0 injected game " + GAME, None),
    ("70 window hand KEYDOWN 48 0", None),
    ("80 close hand", None),
]

with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "intruders.log")
    log = play_games.InputLog(path)
    log.update()  # no file yet
    assert log.total() == 0

    text = "".join(line + "\n" for line, _ in LINES)
    half = text.index("injected intruder hand") + 5
    with open(path, "w") as f:
        f.write(text[:half])
    log.update()
    assert log.total() == 0, log.outside  # the press on "hand" is not whole yet
    with open(path, "w") as f:
        f.write(text)
    log.update()
    log.update()  # nothing counted twice

    expected = {kind: sum(1 for _, k in LINES if k == kind) for kind in log.KINDS}
    assert log.outside == expected, (log.outside, expected)
    assert log.clicks() == 4 and log.total() == 6
    assert log.where[KELVADI] == {"clicks": 1, "releases": 0, "keys": 0}, log.where
    assert log.where["hand"]["clicks"] == 1 and log.where["zone"] == {"clicks": 1, "releases": 1, "keys": 0}
    assert log.where["(untitled)"]["clicks"] == 1
    assert log.received == 2
    assert log.hooks_told and not log.hooks_missing
    assert "on zone: clicks 1, releases 1" in log.by_window(), log.by_window()
    assert log.game_presses == 1  # the key and the release on the game are no presses
    assert [p.split(":")[0] for p in log.problems(1)] == ["synthesised input reached windows other than the game"]
    assert [p.split(":")[0] for p in log.problems(2)] == ["the input log is blind",
                                                          "synthesised input reached windows other than the game"]

    with open(path, "a") as f:
        f.write("90 hooks missing: mouse 0 keys 1\n")
    log.update()
    assert log.hooks_missing
    assert log.problems(1)[0].startswith("the input of the run could not be watched"), log.problems(1)

# Whether the hooks saw the game's own presses: (log lines, accepted plays, problems' beginnings).
WATCHED = [
    (["1 hooks ready",
      "20 input LBUTTONDOWN 706 642 injected game " + GAME,
      "21 input LBUTTONUP 601 456 injected game " + GAME,
      "30 input LBUTTONDOWN 720 642 injected game " + GAME,
      "31 input LBUTTONUP 620 456 injected game " + GAME], 2, []),
    (["1 hooks ready",  # hooks that see nothing of the game: no presses at all
      "5 open beside 1340 620 380 280"], 3, ["the input log is blind"]),
    (["1 hooks ready",  # none of these is a synthesised press on the game
      "20 input LBUTTONUP 601 456 injected game " + GAME,
      "21 input KEYDOWN 48 0 injected game " + GAME,
      "22 input LBUTTONDOWN 706 642 real game " + GAME,
      "23 window hand LBUTTONDOWN 746 642"], 1, ["the input log is blind"]),
    (["1 hooks ready",  # fewer presses than plays
      "20 input LBUTTONDOWN 706 642 injected game " + GAME], 2, ["the input log is blind"]),
    (["1 hooks ready"], 0, ["the input log is blind"]),  # a run always presses on the game
    (["1 hooks missing: mouse 0 keys 1"], 0, ["the input of the run could not be watched"]),
]
with tempfile.TemporaryDirectory() as folder:
    for i, (lines, plays, expected) in enumerate(WATCHED):
        path = os.path.join(folder, "intruders-%d.log" % i)
        with open(path, "w") as f:
            f.write("".join(line + "\n" for line in lines))
        log = play_games.InputLog(path)
        log.update()
        found = log.problems(plays)
        assert [p for p in found if not any(p.startswith(e) for e in expected)] == [], (i, found)
        assert len(found) == len(expected), (i, found)
print("input log check: ok")
