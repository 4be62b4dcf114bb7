#include "tools/game/Round.h"

#include <stdexcept>
#include <utility>

namespace game {

Round::Round(Hand first, Hand second, std::vector<Tile> boneyard, int leader)
    : hands_{std::move(first), std::move(second)}, boneyard_(std::move(boneyard)), toMove_(leader) {}

Round Round::Deal(Rng& rng, int leader) {
  auto set = FullSet();
  for (int i = kSetSize - 1; i > 0; --i) std::swap(set[i], set[rng.Below(static_cast<uint32_t>(i + 1))]);
  std::array<Hand, 2> hands;
  for (int i = 0; i < 2 * kDealSize; ++i) hands[(leader + i / kDealSize) % 2].Add(set[i]);
  return Round(hands[0], hands[1], std::vector<Tile>(set.begin() + 2 * kDealSize, set.end()), leader);
}

std::vector<Play> Round::LegalPlays() const {
  std::vector<Play> plays;
  const Hand& hand = hands_[toMove_];
  for (int place = 0; place < kHandPlaces; ++place) {
    const auto& tile = hand.At(place);
    if (!tile) continue;
    if (board_.IsEmpty()) {
      plays.push_back({place, kLead});
      continue;
    }
    for (int end = 0; end < kEndCount; ++end)
      if (board_.Fits(*tile, end)) plays.push_back({place, end});
  }
  return plays;
}

int Round::DrawUntilPlayable() {
  int drawn = 0;
  Hand& hand = hands_[toMove_];
  while (LegalPlays().empty() && !boneyard_.empty() && !hand.IsFull()) {
    hand.Add(boneyard_.back());
    boneyard_.pop_back();
    ++drawn;
  }
  return drawn;
}

int Round::Apply(Play play) {
  if (over_) throw std::logic_error("the hand is over");
  Hand& hand = hands_[toMove_];
  const auto& tile = hand.At(play.place);
  if (!tile || (play.end == kLead) != board_.IsEmpty() || (play.end != kLead && !board_.Fits(*tile, play.end)))
    throw std::invalid_argument("not a legal play");
  if (play.end == kLead)
    board_.Lead(*tile);
  else
    board_.Play(*tile, play.end);
  hand.Take(play.place);
  passes_ = 0;
  const int points = FivesPoints(board_.Count());
  if (hand.Size() == 0)
    End(toMove_, hands_[1 - toMove_].Pips());
  else
    toMove_ = 1 - toMove_;
  return points;
}

void Round::Pass() {
  if (over_) throw std::logic_error("the hand is over");
  if (++passes_ < 2) {
    toMove_ = 1 - toMove_;
    return;
  }
  blocked_ = true;
  const int pips0 = hands_[0].Pips(), pips1 = hands_[1].Pips();
  if (pips0 == pips1)
    End(-1, 0);
  else if (pips0 < pips1)
    End(0, pips1);
  else
    End(1, pips0);
}

void Round::End(int winner, int loserPips) {
  over_ = true;
  winner_ = winner;
  bonus_ = RoundToFive(loserPips);
}

}  // namespace game
