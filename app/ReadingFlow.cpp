#include "app/ReadingFlow.h"

#include "app/ScreenChars.h"

std::optional<ReadingChoice> TakeReading(const ScreenString& s, CoverKind captureCover, Engine& engine,
                                         ReadingSteps& steps) {
  if (captureCover != CoverKind::None) return std::nullopt;
  steps.UpdateStats(s);
  steps.ShowReading(s);
  ReadingChoice choice{{}, g_EngineState};
  const auto [opponentCount, boardCount] = steps.ReadScores(ScreenChar(s, POS_COUNT_ROW));
  choice.moves = engine.GetBestMove(s, opponentCount, boardCount);
  return choice;
}
