#include "tools/gamesim/PositionGenerator.h"

#include <algorithm>
#include <array>
#include <string>

#include "tools/game/Round.h"
#include "tools/gamesim/Layout.h"

namespace gamesim {
namespace {

bool Chance(game::Rng& rng, int percent) { return static_cast<int>(rng.Below(100)) < percent; }

// A tile as the screen shows it: either half may lie on the left.
std::string TileText(game::Tile t, game::Rng& rng) {
  std::string text{static_cast<char>('0' + t.hi), static_cast<char>('0' + t.lo)};
  if (Chance(rng, 30)) std::swap(text[0], text[1]);
  return text;
}

// A hand of the rules stopped at a random moment: plays chosen at random,
// draws and passes as the rules make them.
game::Round PlayedRound(game::Rng& rng) {
  game::Round round = game::Round::Deal(rng, static_cast<int>(rng.Below(2)));
  const int plays = static_cast<int>(rng.Below(30));
  for (int i = 0; i < plays && !round.IsOver(); ++i) {
    round.DrawUntilPlayable();
    const auto legal = round.LegalPlays();
    if (legal.empty()) {
      round.Pass();
      continue;
    }
    const game::Play play = legal[rng.Below(static_cast<std::uint32_t>(legal.size()))];
    round.Apply(play);
    if (round.IsOver()) break;
  }
  return round;
}

char EndChar(const game::OpenEnd& e) {
  if (!e.IsOpen()) return '.';
  return static_cast<char>((e.across ? 'a' : '0') + e.pip);
}

int RandomTokens(game::Rng& rng) {
  const int digits = 1 + static_cast<int>(rng.Below(3));
  const int low = digits == 1 ? 0 : digits == 2 ? 10 : 100;
  return low + static_cast<int>(rng.Below(static_cast<std::uint32_t>(low == 0 ? 10 : 9 * low)));
}

Point RandomAnchor(game::Rng& rng, const WindowRect& client) {
  // The game area, and below it the rest of the banner's search region.
  const layout::Box& a = layout::kGameArea;
  const int bottom = 90;
  const int freeX = client.width - a.Width(), freeY = client.height - (bottom - a.top + 1);
  if (freeX < 0 || freeY < 0) return CentredAnchor(client);
  return {client.x - a.left + static_cast<int>(rng.Below(static_cast<std::uint32_t>(freeX + 1))),
          client.y - a.top + static_cast<int>(rng.Below(static_cast<std::uint32_t>(freeY + 1)))};
}

}  // namespace

Position GeneratePosition(std::uint64_t seed, const WindowRect& client) {
  game::Rng rng(seed);
  const game::Round round = PlayedRound(rng);
  Scene s;
  const game::Hand& hand = round.HandOf(0);
  for (int place = 0; place < game::kHandPlaces; ++place) {
    if (const auto& tile = hand.At(place)) s.hand.replace(static_cast<size_t>(2 * place), 2, TileText(*tile, rng));
  }
  const game::Board& board = round.GetBoard();
  for (int k = 0; k < 4; ++k) {
    s.ends[static_cast<size_t>(k)] = EndChar(board.End(k));
    if (board.End(k).IsOpen()) s.colors[static_cast<size_t>(k)] = board.End(k).counted ? 'Y' : 'W';
  }
  if (board.IsEmpty()) s.centre = std::array<int, 3>{210, 216, 217}[rng.Below(3)];
  s.cross = Chance(rng, 85) ? 'D' : 'U';
  s.row = Chance(rng, 50) ? 'U' : 'D';
  s.turn = Chance(rng, 50);
  s.opponentCount = Chance(rng, 80) ? round.HandOf(1).Size() : static_cast<int>(rng.Below(200));
  s.boardCount = Chance(rng, 80) ? board.Count() : static_cast<int>(rng.Below(1000));

  for (int i = 0; i < 3; ++i) {
    if (Chance(rng, 25)) {
      const game::Tile t = game::FullSet()[rng.Below(game::kSetSize)];
      s.side.replace(static_cast<size_t>(2 * i), 2, TileText(t, rng));
    }
  }
  if (Chance(rng, 30)) s.lead = Chance(rng, 50) ? 38 : 40;
  for (int b : {49, 50, 56, 61}) {
    if (Chance(rng, 20)) s.buttons.insert(b);
  }
  s.gameOver = Chance(rng, 25);
  if (s.gameOver) s.tokens = RandomTokens(rng);
  s.win = Chance(rng, s.gameOver ? 50 : 5);
  // The banner is the game's end-of-game offer; a decoy may stand anywhere.
  s.banner = s.gameOver && Chance(rng, 30);
  if (!s.banner && Chance(rng, 10)) s.decoy = Chance(rng, 50) ? Decoy::NoDark : Decoy::NoOrange;
  for (const DialogInfo& d : Dialogs()) {
    if (Chance(rng, 10)) s.dialogs.insert(d.dialog);
  }
  if (Chance(rng, 25)) s.marks = std::array<Marks, 3>{Marks::Small, Marks::Large, Marks::Warning}[rng.Below(3)];
  // Shown while nothing is held, so that the readers see them beside the rest.
  s.marksAlways = s.marks != Marks::None;
  return {s, RandomAnchor(rng, client)};
}

}  // namespace gamesim
