// Move lists played into the simulated game with synthesised input, seen in
// its input log; and a whole game driven the way the play loop drives it.
#include "tests/win/gamescreen_sim/SimulatedGame.h"

#include <cstdlib>
#include <functional>

#include "engine/Engine.h"
#include "screen/MoveSequence.h"
#include "tests/win/gamescreen_sim/SimLog.h"
#include "tools/game/EnginePlayer.h"

namespace {

constexpr int kTimeTolerance = 300;  // ms, for the waits seen in the log

class MovePlaying : public SimulatedGame {
 protected:
  void SetUp() override {
    SimulatedGame::SetUp();
    if (HasFatalFailure()) return;
    // Until the simulated game takes input and plays, there is nothing to
    // play into.
    if (!Sim().Send("game new 1").ok) GTEST_SKIP() << "the simulated game plays no games yet";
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
      Settle();
      if (!ReadUntilExact(game_, truth).empty()) continue;
      EXPECT_TRUE(Send("log clear"));
      return moves;
    }
    return {};
  }

  std::vector<SimEvent> Log() { return ParseSimLog(Sim().Log()); }
  // The log once it holds an event of that kind (or after the timeout).
  std::vector<SimEvent> LogWith(const std::string& kind, DWORD timeoutMs = 3000) {
    std::vector<SimEvent> log;
    for (const DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; WaitPumping(30)) {
      log = Log();
      if (!EventsOf(log, kind).empty()) break;
    }
    return log;
  }

  static bool Near(long x, long y, POINT p) {
    return std::labs(x - p.x) <= 1 && std::labs(y - p.y) <= 1;
  }

  GameScreen game_;
};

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
    const long waited = drags[0].Number(5) - clicks[0].Number(3);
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
         if (s[POS_SIDE_TILE_LOWER] == '.' || s[POS_SIDE_TILE_UPPER] != '.') return MoveList{};
         for (int slot = 0; slot < 36; slot += 2)
           if (s[slot] != '.' && (Engine::TileFits(s[slot], s[slot + 1], s[40]) ||
                                  Engine::TileFits(s[slot], s[slot + 1], s[41])))
             return MoveList{POS_SIDE_TILE_LOWER, slot};
         return MoveList{};
       }},
      {"beside the lone tile at 38", [](const std::string& s) {
         if (s[POS_SIDE_TILE_UPPER] == '.') return MoveList{};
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
  Settle();
  ASSERT_TRUE(ReadUntilExact(game_, Truth()).empty());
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
  const struct {
    const char* dialog;
    int code;
    bool SettingGlobals::*setting;
  } rows[] = {
      {"playagain", POS_PLAY_AGAIN, nullptr},
      {"waiting", POS_WAITING_FOR_PLAYER, nullptr},
      {"joining", POS_JOINING_PLAYER, &SettingGlobals::JoiningPlayer},
      {"missing", POS_MISSING_PLAYER, &SettingGlobals::MissingPlayer},
      {"warning", POS_WARNING, nullptr},
      {"extend", POS_EXTEND_TURN_TIME, &SettingGlobals::TimeExpired},
  };
  for (const auto& row : rows) {
    std::vector<std::string> choices;
    for (const bool on : {true, false}) {
      if (!row.setting && !on) continue;
      SCOPED_TRACE(testing::Message() << row.dialog << (on ? " on" : " off"));
      ResetSettings();
      if (row.setting) Settings.*row.setting = on;
      ASSERT_TRUE(Send("log clear"));
      ASSERT_TRUE(Send(std::string("dialog ") + row.dialog + " on"));
      WaitPumping(200);
      ASSERT_TRUE(game_.PlayMoves({row.code}));
      const std::vector<SimEvent> answers = EventsOf(LogWith("dialog"), "dialog");
      ASSERT_EQ(answers.size(), 1u) << "one button clicked";
      EXPECT_TRUE(answers[0].Has(row.dialog)) << answers[0].line;
      choices.push_back(answers[0].words.back());
      EXPECT_EQ(Truth().screen[row.code], '.') << "the dialog is closed";
    }
    if (choices.size() == 2) {
      EXPECT_NE(choices[0], choices[1]) << "each setting its own button";
    }
  }

  Settings.AlwaysPlayAgain = false;
  ASSERT_TRUE(Send("log clear"));
  ASSERT_TRUE(Send("dialog playagain on"));
  WaitPumping(200);
  ASSERT_TRUE(game_.PlayMoves({POS_PLAY_AGAIN}));
  WaitPumping(500);
  EXPECT_TRUE(EventsOf(Log(), "dialog").empty());
  ASSERT_TRUE(Send("dialog playagain off"));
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
  WaitPumping(500);
  const std::vector<SimEvent> log = Log();
  EXPECT_EQ(EventsOf(log, "click").size(), 1u);
  EXPECT_TRUE(EventsOf(log, "drag").empty());
  EXPECT_TRUE(EventsOf(log, "play").empty());
}

// Read, decide, play, repeat, as the play loop does, until one game ends.
TEST_F(MovePlaying, WholeGameWithoutARejectedPlayOrALostTile) {
  ASSERT_TRUE(Send("game new 1"));
  Settle();
  game::EnginePlayer memory;  // the main dialog's statistics step
  Engine engine;
  ResetScreenState();
  int plays = 0;
  bool over = false;
  for (const DWORD start = GetTickCount(); !over && GetTickCount() - start < 600000;) {
    const GameReading reading = ReadGame(game_);
    if (reading.screen.size() != SCREENSTRING_LENGTH) {
      WaitPumping(100);
      continue;
    }
    memory.Observe(reading.screen);
    g_PlayFlags.AutoPlay = true;
    const MoveList moves = engine.GetBestMove(reading.screen, reading.opponentCount, reading.boardCount);
    if (reading.screen[POS_GAME_OVER] == 'X') over = true;
    if (!moves.empty() && !over) {
      game_.PlayMoves(moves);
      ++plays;
    } else {
      WaitPumping(200);
    }
  }
  ASSERT_TRUE(over) << "no game ended within ten minutes";
  const std::vector<SimEvent> log = Log();
  long accepted = 0;
  for (const SimEvent& play : EventsOf(log, "play")) {
    EXPECT_FALSE(play.Has("rejected")) << play.line;
    accepted += play.Has("accepted");
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(plays, 0);
}

}  // namespace
