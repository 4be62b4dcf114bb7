#include "tools/game/Game.h"

#include <algorithm>

namespace game {
namespace {

std::string DescribeIllegal(const Decision& d, const MoveList& answer) {
  std::string text = "view " + d.view + " opponent " + std::to_string(d.opponentTiles) + " board " +
                     std::to_string(d.boardCount) + " answer {";
  for (size_t i = 0; i < answer.size(); ++i) text += (i ? ", " : "") + std::to_string(answer[i]);
  return text + "}";
}

// Asks the player to move for a play; an illegal answer is replaced by the first legal play.
Play TakeTurn(Round& round, Player& player, GameRecord& record) {
  const int me = round.ToMove();
  Decision d{RenderView(round.GetBoard(), round.HandOf(me), true), round.HandOf(1 - me).Size(),
             round.GetBoard().Count(), round.GetBoard(), round.HandOf(me), round.LegalPlays()};
  ++record.decisions[me];
  const MoveList answer = player.Choose(d);
  auto it = std::find_if(d.legal.begin(), d.legal.end(),
                         [&](const Play& p) { return ToMoveList(p) == answer; });
  if (it != d.legal.end()) return *it;
  if (record.illegal[0] + record.illegal[1] == 0) record.firstIllegal = DescribeIllegal(d, answer);
  ++record.illegal[me];
  return d.legal.front();
}

bool AddPoints(GameRecord& record, int player, int points, int target) {
  record.score[player] += points;
  if (record.score[player] < target) return false;
  record.winner = player;
  return true;
}

void ShowGameOver(const std::array<Player*, 2>& players, const Round& round) {
  for (int p = 0; p < 2; ++p) players[p]->Observe(RenderGameOver(round.GetBoard(), round.HandOf(p)));
}

}  // namespace

GameRecord PlayGame(const std::array<Player*, 2>& players, int firstLeader, Rng& deals, int target) {
  GameRecord record;
  int leader = firstLeader;
  for (;;) {
    Round round = Round::Deal(deals, leader);
    ++record.hands;
    for (int p = 0; p < 2; ++p) players[p]->Observe(RenderView(round.GetBoard(), round.HandOf(p), p == leader));
    while (!round.IsOver()) {
      round.DrawUntilPlayable();
      if (round.LegalPlays().empty()) {
        round.Pass();
        continue;
      }
      const int me = round.ToMove();
      const int points = round.Apply(TakeTurn(round, *players[me], record));
      if (AddPoints(record, me, points, target)) {
        ShowGameOver(players, round);
        return record;
      }
    }
    if (round.Winner() < 0) continue;
    if (AddPoints(record, round.Winner(), round.Bonus(), target)) {
      ShowGameOver(players, round);
      return record;
    }
    leader = round.Winner();
  }
}

}  // namespace game
