// What the play loop says while the input guard keeps its moves back.
#include "app/PlayRefusal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/StatusTexts.h"
#include "engine/PlayFlags.h"
#include "framework/Settings.h"
#include "screen/MoveSequence.h"
#include "tests/support/MoveRecorders.h"

namespace {

class PlayRefusal : public testing::Test {
 protected:
  void SetUp() override { ResetAppState(); }
  void TearDown() override {
    ResetPlayFlags();
    ResetSettings();
  }
  // One play step at `now` whose own text is `stepText` and whose move the
  // guard kept back for `refusal` (None: not kept back): what it shows
  // before and after its try, as the play step does.
  std::vector<std::string> Step(uint32_t now, InputRefusal refusal, const std::string& stepText = kPlaying) {
    const std::string before = PlayStepStatus(st_, stepText, now);
    NoteRefusal(st_, refusal, now);
    return {before, PlayStepStatus(st_, stepText, now)};
  }
  using Shown = std::vector<std::string>;
  AppState& st_ = g_AppState;
};

// Each reason with a text of its own shows that text from the first step
// 2000 ms or more after the first step kept back; "Playing..." is never
// shown once a step was kept back, and shows again once a move was played.
TEST_F(PlayRefusal, AReasonThatLastsIsNamedAndPlayingShowsOnlyWhileMovesArePlayed) {
  const struct {
    InputRefusal refusal;
    const char* text;
  } rows[] = {
      {InputRefusal::OtherWindow, kWindowInTheWay},
      {InputRefusal::MouseCaptured, kMouseHeldElsewhere},
      {InputRefusal::PointerAway, kPointerNotOnTarget},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    SetUp();
    EXPECT_EQ(Step(10'000, InputRefusal::None), (Shown{kPlaying, kPlaying}));
    EXPECT_EQ(Step(11'000, r.refusal), (Shown{kPlaying, kWaiting})) << "the first step kept back";
    EXPECT_EQ(Step(12'000, r.refusal), (Shown{kWaiting, kWaiting}));
    EXPECT_EQ(Step(12'999, r.refusal), (Shown{kWaiting, kWaiting}));
    EXPECT_EQ(Step(13'000, r.refusal), (Shown{r.text, r.text})) << "2000 ms after the first";
    EXPECT_EQ(Step(30'000, r.refusal), (Shown{r.text, r.text}));
    // The reason went: the move is played, and the step says so.
    EXPECT_EQ(Step(31'000, InputRefusal::None), (Shown{r.text, kPlaying}));
    EXPECT_EQ(Step(32'000, InputRefusal::None), (Shown{kPlaying, kPlaying}));
    // A new refusal counts from its own first step.
    EXPECT_EQ(Step(33'000, r.refusal), (Shown{kPlaying, kWaiting}));
    EXPECT_EQ(Step(34'999, r.refusal), (Shown{kWaiting, kWaiting}));
    EXPECT_EQ(Step(35'000, r.refusal), (Shown{r.text, r.text}));
  }
}

// A cover has a status of its own, a window that is gone ends auto-play:
// neither starts nor continues a refusal.
TEST_F(PlayRefusal, ACoverOrALostWindowIsNoRefusalOfItsOwn) {
  for (const InputRefusal other : {InputRefusal::Covered, InputRefusal::NoWindow}) {
    SetUp();
    EXPECT_EQ(Step(0, other), (Shown{kPlaying, kPlaying}));
    EXPECT_EQ(Step(5'000, other), (Shown{kPlaying, kPlaying}));
    Step(6'000, InputRefusal::MouseCaptured);
    EXPECT_EQ(Step(7'000, other), (Shown{kWaiting, kPlaying})) << "it ends the refusal";
    EXPECT_EQ(Step(8'000, InputRefusal::MouseCaptured), (Shown{kPlaying, kWaiting}));
  }
}

// Another program confines the pointer above the game's hand, as ClipCursor
// does: every lead's drag is kept back before its press, nothing is pressed,
// and from 2 s on the status says why. Once the confinement ends the lead is
// played, and the status says so.
TEST_F(PlayRefusal, ADragWhosePointerIsConfinedAwayFromTheHandSaysSoFromTwoSecondsOn) {
  g_PlayFlags.AutoPlay = true;
  Settings.PlaySpeed = 1;  // a play step every 700 ms
  MoveRecorder game;
  game.hand.clip = PointerClip{0, 0, 1920, 600};  // the hand place is at y 600
  const uint32_t start = 50'000;
  for (uint32_t now = start; now <= start + 4'200; now += 700) {
    SCOPED_TRACE(now - start);
    const MoveListOutcome outcome = PlayMoveList({8}, game);
    EXPECT_FALSE(outcome.played);
    const std::string shown = Step(now, outcome.refused)[1];
    EXPECT_EQ(shown, now - start < kRefusalStatusMs ? kWaiting : kPointerNotOnTarget);
  }
  EXPECT_EQ(game.hand.Presses(), 0) << "a press away from the hand place";
  EXPECT_EQ(game.hand.Count("left up") + game.hand.Count("right up"), 0);

  game.hand.clip.reset();
  EXPECT_TRUE(PlayMoveList({8}, game).played);
  EXPECT_EQ(Step(start + 4'900, InputRefusal::None), (Shown{kPointerNotOnTarget, kPlaying}));
  EXPECT_EQ(game.hand.Count("left down"), 1) << "the tile taken";
}

// The reason shown is the last one; the time counts from the first step kept
// back, whatever the reasons were.
TEST_F(PlayRefusal, TheLastReasonIsNamedAndTheTimeCountsFromTheFirst) {
  Step(1'000, InputRefusal::PointerAway);
  Step(2'000, InputRefusal::MouseCaptured);
  EXPECT_EQ(Step(2'500, InputRefusal::OtherWindow), (Shown{kWaiting, kWaiting}));
  EXPECT_EQ(Step(3'000, InputRefusal::MouseCaptured), (Shown{kWindowInTheWay, kMouseHeldElsewhere}));
}

// The step's other texts stay until the reason is named; the tick count may
// wrap meanwhile.
TEST_F(PlayRefusal, OtherTextsStayAndTheTickCountMayWrap) {
  const uint32_t start = 0xFFFF'FFFFu - 999;  // 1000 ms before the wrap
  EXPECT_EQ(Step(start, InputRefusal::OtherWindow, kUseDefaultStyle),
            (Shown{kUseDefaultStyle, kUseDefaultStyle}));
  EXPECT_EQ(Step(999, InputRefusal::OtherWindow, kWaiting), (Shown{kWaiting, kWaiting})) << "1999 ms later";
  EXPECT_EQ(Step(1'000, InputRefusal::OtherWindow, kWaiting), (Shown{kWindowInTheWay, kWindowInTheWay}));
}

}  // namespace
