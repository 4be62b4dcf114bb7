// Move lists played into the simulated game with synthesised input, seen in
// its input log; and a whole game driven the way the play loop drives it.
#include "tests/win/gamescreen_sim/SimulatedGame.h"

#include <cstdlib>
#include <functional>
#include <map>

#include "engine/Engine.h"
#include "screen/MoveSequence.h"
#include "res/resource.h"
#include "tests/win/gamescreen/GamePictures.h"
#include "tools/readcheck/SimLog.h"
#include "tools/game/EnginePlayer.h"

namespace {

constexpr int kTimeTolerance = 300;  // ms, for the waits seen in the log

class MovePlaying : public SimulatedGame {
 protected:
  void SetUp() override {
    SimulatedGame::SetUp();
    Settings.PlaySpeed = 1;  // 700 ms between codes
    g_PlayFlags.AutoPlay = true;
  }

  // Shows seeded positions from `seed` on, with the player's turn, no dialog
  // and the warning colours in the play zone (a tile is dropped at its drop
  // target at the first look), until one gives a move list for the wish; the
  // list, or {} when none of 300 does. The game is found and read exactly.
  MoveList ShowPositionFor(unsigned long seed, const std::function<MoveList(const std::string&)>& wish) {
    for (unsigned long s = seed; s < seed + 300; ++s) {
      if (!Send("position seed " + std::to_string(s)) ||
          !Send("set turn=1 dialogs=- buttons=- gameover=0 banner=0 marks=warning"))
        return {};
      const GameSim::Truth truth = Truth();
      const MoveList moves = wish(truth.screen);
      if (moves.empty()) continue;
      EXPECT_EQ(ReadShownPosition(Sim(), game_, truth), "") << "seed " << s;
      EXPECT_TRUE(Send("log clear"));
      return moves;
    }
    return {};
  }


  static bool Near(long x, long y, POINT p) {
    return std::labs(x - p.x) <= 1 && std::labs(y - p.y) <= 1;
  }

  GameScreen game_;
};

const char* DialogTitle(int code) {
  switch (code) {
    case POS_PLAY_AGAIN: return "Play Again?";
    case POS_WAITING_FOR_PLAYER: return "Waiting for Player";
    case POS_JOINING_PLAYER: return "Joining Player";
    case POS_MISSING_PLAYER: return "Missing Player";
    case POS_WARNING: return "WARNING!";
    default: return "Extend Turn Time";
  }
}

// A hand slot whose tile fits the end, or -1.
int SlotFitting(const std::string& screen, int end) {
  for (int slot = POS_HAND; slot < POS_HAND + 2 * HAND_SLOT_COUNT; slot += 2)
    if (screen[slot] != '.' && Engine::TileFits(screen[slot], screen[slot + 1], screen[end]))
      return slot;
  return -1;
}

TEST_F(MovePlaying, TargetThenSlotClicksTheEndWaitsAndDragsOntoItsDropTarget) {
  for (const int end : {POS_END_LEFT, POS_END_TOP, POS_END_RIGHT, POS_END_BOTTOM}) {
    SCOPED_TRACE(testing::Message() << "end " << end);
    const MoveList moves = ShowPositionFor(100 + 1000 * (end - 43), [end](const std::string& s) {
      const int slot = s[POS_ENDS_VIEW] == 'D' ? SlotFitting(s, end) : -1;
      return slot < 0 ? MoveList{} : MoveList{end, slot};
    });
    ASSERT_EQ(moves.size(), 2u) << "no position with a play on this end";
    const POINT endPoint = game_.Point(end), from = game_.Point(moves[1]),
                to = game_.DropTarget(DropTargetFor(end));
    ASSERT_TRUE(game_.PlayMoves(moves));
    const std::vector<SimEvent> log = LogWith("play");
    const std::vector<SimEvent> clicks = EventsOf(log, "click"), drags = EventsOf(log, "drag"),
                                plays = EventsOf(log, "play");
    ASSERT_FALSE(clicks.empty());
    ASSERT_EQ(drags.size(), 1u);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(Near(clicks[0].Number(0), clicks[0].Number(1), endPoint)) << clicks[0].line;
    EXPECT_TRUE(Near(drags[0].Number(0), drags[0].Number(1), from)) << drags[0].line;
    EXPECT_TRUE(plays[0].Has("accepted")) << plays[0].line;
    EXPECT_TRUE(Near(drags[0].Number(2), drags[0].Number(3), to)) << drags[0].line;
    // The click on the end, the pause between codes and the wait before a
    // drag; then the drag.
    const long waited = drags[0].Number(5) - clicks[0].time;
    EXPECT_NEAR(waited, PauseBetweenCodes() + 500, kTimeTolerance);
  }
}

TEST_F(MovePlaying, LeadAndPlaysBesideTheLoneTile) {
  const struct {
    const char* name;
    std::function<MoveList(const std::string&)> wish;
  } rows[] = {
      {"lead", [](const std::string& s) {
         return s[POS_CENTRE_EMPTY] == 'X' && s[POS_SIDE_TILE_UPPER] == '.' &&
                        s[POS_SIDE_TILE_LOWER] == '.' && s[POS_HAND] != '.'
                    ? MoveList{POS_HAND}
                    : MoveList{};
       }},
      {"beside the lone tile at 40", [](const std::string& s) {
         if (s[POS_CENTRE_EMPTY] != 'X' || s[POS_SIDE_TILE_LOWER] == '.' ||
             s[POS_SIDE_TILE_UPPER] != '.')
           return MoveList{};
         for (int slot = 0; slot < 36; slot += 2)
           if (s[slot] != '.' && (Engine::TileFits(s[slot], s[slot + 1], s[40]) ||
                                  Engine::TileFits(s[slot], s[slot + 1], s[41])))
             return MoveList{POS_SIDE_TILE_LOWER, slot};
         return MoveList{};
       }},
      {"beside the lone tile at 38", [](const std::string& s) {
         if (s[POS_CENTRE_EMPTY] != 'X' || s[POS_SIDE_TILE_UPPER] == '.' ||
             s[POS_SIDE_TILE_LOWER] != '.')
           return MoveList{};
         for (int slot = 0; slot < 36; slot += 2)
           if (s[slot] != '.' && (Engine::TileFits(s[slot], s[slot + 1], s[38]) ||
                                  Engine::TileFits(s[slot], s[slot + 1], s[39])))
             return MoveList{POS_SIDE_TILE_UPPER, slot};
         return MoveList{};
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const MoveList moves = ShowPositionFor(7000, row.wish);
    ASSERT_FALSE(moves.empty()) << "no such position";
    ASSERT_TRUE(game_.PlayMoves(moves));
    const std::vector<SimEvent> log = LogWith("play");
    const std::vector<SimEvent> plays = EventsOf(log, "play"), drags = EventsOf(log, "drag");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].Has("accepted")) << plays[0].line;
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_TRUE(Near(drags[0].Number(0), drags[0].Number(1), game_.Point(moves.back())));
    if (moves.size() == 2) {
      const std::vector<SimEvent> clicks = EventsOf(log, "click");
      ASSERT_FALSE(clicks.empty());
      EXPECT_TRUE(Near(clicks[0].Number(0), clicks[0].Number(1), game_.Point(moves[0])));
    }
  }
}

TEST_F(MovePlaying, ActionCodesClickTheirPoints) {
  ASSERT_TRUE(Send("position text hand=" + SceneHand({"65", "43"}) +
                   " cross=U ends=3.4. buttons=49,50,56,61 turn=0 counts=7,7"));
  ASSERT_EQ(ReadShownPosition(Sim(), game_, Truth()), "");
  for (const int code : {POS_GAME_BUTTON_A, POS_GAME_BUTTON_B, POS_GAME_BUTTON_C,
                         POS_GAME_BUTTON_D, POS_GAME_OVER, POS_ENDS_VIEW}) {
    SCOPED_TRACE(testing::Message() << "code " << code);
    ASSERT_TRUE(Send("log clear"));
    ASSERT_TRUE(game_.PlayMoves({code}));
    const std::vector<SimEvent> clicks = EventsOf(LogWith("click"), "click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(Near(clicks[0].Number(0), clicks[0].Number(1), game_.Point(code)))
        << clicks[0].line;
  }
  // A click on point 43 shows the cross of ends.
  EXPECT_EQ(Truth().screen[POS_ENDS_VIEW], 'D');
}

TEST_F(MovePlaying, DialogAnswersFollowTheSettingsAndPlayAgainOffPlaysNothing) {
  ASSERT_GT(Locate(game_), 0);
  const struct {
    const char* dialog;
    int code;
    bool SettingGlobals::*setting;
    const char* on;   // the choice with the setting on (or the only one)
    const char* off;
  } rows[] = {
      {"playagain", POS_PLAY_AGAIN, nullptr, "yes", nullptr},
      {"waiting", POS_WAITING_FOR_PLAYER, nullptr, "ok", nullptr},
      {"joining", POS_JOINING_PLAYER, &SettingGlobals::JoiningPlayer, "allow", "deny"},
      {"missing", POS_MISSING_PLAYER, &SettingGlobals::MissingPlayer, "robot", "wait"},
      {"warning", POS_WARNING, nullptr, "ok", nullptr},
      {"extend", POS_EXTEND_TURN_TIME, &SettingGlobals::TimeExpired, "extend", "keep"},
  };
  for (const auto& row : rows) {
    for (const bool on : {true, false}) {
      if (!row.setting && !on) continue;
      SCOPED_TRACE(testing::Message() << row.dialog << (on ? " on" : " off"));
      ResetSettings();
      if (row.setting) Settings.*row.setting = on;
      ASSERT_TRUE(Send("log clear"));
      ASSERT_TRUE(Send(std::string("dialog ") + row.dialog + " on"));
      ASSERT_TRUE(Sim().WindowTitled(DialogTitle(row.code)));
      ASSERT_TRUE(Send("painted")) << "the dialog has painted";
      ASSERT_TRUE(game_.PlayMoves({row.code}));
      const std::vector<SimEvent> answers = EventsOf(LogWith("dialog"), "dialog");
      ASSERT_EQ(answers.size(), 1u) << "one button clicked";
      EXPECT_EQ(answers[0].words, (std::vector<std::string>{row.dialog, on ? row.on : row.off}));
      EXPECT_EQ(Truth().screen[row.code], '.') << "the dialog is closed";
    }
  }

  Settings.AlwaysPlayAgain = false;
  ASSERT_TRUE(Send("log clear"));
  ASSERT_TRUE(Send("dialog playagain on"));
  ASSERT_TRUE(Sim().WindowTitled("Play Again?"));
  ASSERT_TRUE(game_.PlayMoves({POS_PLAY_AGAIN}));
  WaitPumping(500);
  EXPECT_TRUE(EventsOf(Log(), "dialog").empty());
  EXPECT_EQ(Truth().screen[POS_PLAY_AGAIN], 'X');
  ASSERT_TRUE(Send("dialog playagain off"));
}

// A lead dropped through each kind of play zone, shown as the game shows it
// only while the tile is held (or all the while): where the tile is
// released and how often the drop checks clicked the other button (logged
// as ignored).
TEST_F(MovePlaying, DropChecksOnTheGamesPlayZone) {
  const SIZE mark = PictureSize(IDB_DROP_MARK_DOWN), outline = PictureSize(IDB_OUTLINE_A2);
  const struct {
    const char* name;
    const char* marks;
    bool swapped;
    long ignored;
    POINT release;  // from the check rectangle's top-left; {-1, -1}: the drop target
  } rows[] = {
      {"small mark", "marks=small markat=42,102", false, 0, {42 + mark.cx / 2, 102 + mark.cy / 2}},
      {"small mark shown all the while", "marks=small markat=150,40 markshow=always", false, 0,
       {150 + mark.cx / 2, 40 + mark.cy / 2}},
      {"small mark at the left edge", "marks=small markat=0,60", false, 0, {-1, -1}},
      {"warning colours", "marks=warning", false, 0, {-1, -1}},
      {"large outlines", "marks=large", false, 3, {62 + outline.cx / 2, 72 + outline.cy / 2}},
      {"nothing", "marks=none", false, 6, {-1, -1}},
      {"swapped buttons", "marks=warning", true, 0, {-1, -1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Send("position text hand=" + SceneHand({"65", "43"}) +
                     " centre=210 turn=1 counts=7,0 " + row.marks));
    ASSERT_EQ(ReadShownPosition(Sim(), game_, Truth()), "");
    ASSERT_TRUE(Send("log clear"));
    struct Swap {
      explicit Swap(bool on) : on_(on) { if (on_) SwapMouseButton(TRUE); }
      ~Swap() { if (on_) SwapMouseButton(FALSE); }
      bool on_;
    } swap(row.swapped);
    ASSERT_TRUE(game_.PlayMoves({POS_HAND}));
    const std::vector<SimEvent> log = LogWith("drag");
    const std::vector<SimEvent> drags = EventsOf(log, "drag");
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].words[4], "left") << "the physical left button drags";
    EXPECT_EQ(static_cast<long>(EventsOf(log, "ignored").size()), row.ignored);
    const POINT anchor = game_.Anchor();
    const POINT release = row.release.x < 0 ? game_.DropTarget(DropTargetFor(POS_HAND))
                                            : POINT{anchor.x - 414 + row.release.x,
                                                    anchor.y - 270 + row.release.y};
    EXPECT_TRUE(Near(drags[0].Number(2), drags[0].Number(3), release)) << drags[0].line;
    if (!row.swapped) {
      const std::vector<SimEvent> plays = EventsOf(log, "play");
      ASSERT_EQ(plays.size(), 1u);
      EXPECT_TRUE(plays[0].Has("accepted")) << plays[0].line;
    }
  }
}

UINT_PTR g_stopTimer = 0;
void CALLBACK StopAutoPlay(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  g_PlayFlags.AutoPlay = false;
}

TEST_F(MovePlaying, ClearingAutoPlayDuringAWaitStopsBeforeTheNextCode) {
  const MoveList moves = ShowPositionFor(300, [](const std::string& s) {
    const int slot = s[POS_ENDS_VIEW] == 'D' ? SlotFitting(s, POS_END_LEFT) : -1;
    return slot < 0 ? MoveList{} : MoveList{POS_END_LEFT, slot};
  });
  ASSERT_EQ(moves.size(), 2u);
  g_stopTimer = SetTimer(nullptr, 0, 200, StopAutoPlay);  // during the pause after the click
  ASSERT_TRUE(game_.PlayMoves(moves));
  EXPECT_FALSE(game_.MovesPlayed()) << "the tile was never dropped: the move was not made";
  WaitPumping(500);
  const std::vector<SimEvent> log = Log();
  EXPECT_EQ(EventsOf(log, "click").size(), 1u);
  EXPECT_TRUE(EventsOf(log, "drag").empty());
  EXPECT_TRUE(EventsOf(log, "play").empty());
}

// Read, decide, play, repeat, as the play loop does, until one game ends.
TEST_F(MovePlaying, WholeGameWithoutARejectedPlayOrALostTile) {
  ASSERT_TRUE(Send("game new 3 delay=0 target=60"));
  game::EnginePlayer memory;  // the main dialog's statistics step
  Engine engine;
  bool over = false;
  for (const DWORD start = GetTickCount(); !over && GetTickCount() - start < 600000;) {
    const GameReading reading = ReadGame(game_);
    if (reading.screen.size() != SCREENSTRING_LENGTH) {
      WaitPumping(100);
      continue;
    }
    memory.Observe(reading.screen);
    over = reading.screen[POS_GAME_OVER] == 'X';
    g_PlayFlags.AutoPlay = true;
    const MoveList moves =
        engine.GetBestMove(reading.screen, reading.opponentCount, reading.boardCount);
    if (!over && !moves.empty())
      game_.PlayMoves(moves);
    else
      WaitPumping(100);
  }
  ASSERT_TRUE(over) << "no game ended within ten minutes";
  std::map<std::string, std::string> figures;
  for (const std::string& line : Sim().Send("game").lines) {
    const size_t space = line.find(' ');
    figures[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
  }
  EXPECT_EQ(figures["games"], "1");
  EXPECT_NE(figures["plays"], "0");
  EXPECT_EQ(figures["rejected"], "0");
  EXPECT_EQ(figures["outside"], "0") << "no tile dropped outside the play zone";
  for (const SimEvent& e : Log()) {
    EXPECT_NE(e.kind, "drop") << e.line;
    if (e.kind == "play") {
      EXPECT_TRUE(e.Has("accepted")) << e.line;
    }
  }
}

}  // namespace
