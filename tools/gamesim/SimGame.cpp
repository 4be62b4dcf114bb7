#include "tools/gamesim/SimGame.h"

#include <algorithm>
#include <sstream>

#include "tools/game/Players.h"
#include "tools/game/View.h"
#include "tools/gamesim/InputMeaning.h"
#include "tools/gamesim/SceneRenderer.h"
#include "tools/gamesim/WordNumbers.h"

namespace gamesim {
namespace {

const char* Who(int seat) { return seat == 0 ? "you" : "opponent"; }

std::string TileText(game::Tile t) { return {static_cast<char>('0' + t.hi), static_cast<char>('0' + t.lo)}; }

// Tokens for a won game: a fifth of the winning margin times the table's
// stake, which goes 1, 5, 25 game by game and round again.
int TokensFor(int margin, int gameNumber) {
  constexpr int kStakes[3] = {1, 5, 25};
  return std::min(999, margin / 5 * kStakes[(gameNumber - 1) % 3]);
}

}  // namespace

void ShowEnds(const game::Board& board, Scene& s) {
  s.ends = "....";
  s.colors = "....";
  for (int k = 0; k < game::kEndCount; ++k) {
    const game::OpenEnd& e = board.End(k);
    if (!e.IsOpen()) continue;
    s.ends[static_cast<size_t>(k)] = static_cast<char>((e.across ? 'a' : '0') + e.pip);
    s.colors[static_cast<size_t>(k)] = e.counted ? 'Y' : 'W';
  }
}

std::string ApplyGameKeys(GameSettings& settings, const std::string& words) {
  GameSettings s = settings;
  std::istringstream in(words);
  std::string word;
  while (in >> word) {
    const size_t eq = word.find('=');
    const std::string key = word.substr(0, eq), v = eq == std::string::npos ? "" : word.substr(eq + 1);
    bool ok = eq != std::string::npos;
    if (key == "seed") {
      ok = ok && ReadNumber(v, s.seed);
    } else if (key == "opponent") {
      ok = ok && (v == "random" || v == "greedy" || v == "engine");
      s.opponent = v;
    } else if (key == "delay") {
      ok = ok && ReadInt(v, 0, 60000, s.opponentDelayMs);
    } else if (key == "again") {
      ok = ok && ReadInt(v, 0, 60000, s.playAgainDelayMs);
    } else if (key == "marks") {
      const std::pair<const char*, Marks> marks[] = {
          {"none", Marks::None}, {"small", Marks::Small}, {"large", Marks::Large}, {"warning", Marks::Warning}};
      const auto* found = std::find_if(std::begin(marks), std::end(marks), [&](const auto& m) { return v == m.first; });
      ok = ok && found != std::end(marks);
      if (ok) s.marks = found->second;
    } else if (key == "dialogs") {
      ok = ok && ReadInt(v, 0, 100, s.dialogPercent);
    } else if (key == "lone") {
      ok = ok && ReadInt(v, 0, 40, s.lone) && (s.lone == 0 || s.lone == 38 || s.lone == 40);
    } else if (key == "first") {
      ok = ok && ReadInt(v, 0, 1, s.firstLeader);
    } else if (key == "target") {
      ok = ok && ReadInt(v, 5, 10000, s.target);
    } else {
      return "unknown game key '" + key + "'";
    }
    if (!ok) return "bad value in '" + word + "'";
  }
  settings = s;
  return "";
}

SimGame::SimGame(const GameSettings& settings, std::uint32_t now, Log log)
    : settings_(settings),
      log_(std::move(log)),
      deals_(settings.seed),
      dialogs_(game::Rng::Mix(settings.seed, 1)),
      opponent_(game::MakePlayer(settings.opponent, settings.seed, 1)) {
  StartGame(now);
}

SimGame::~SimGame() = default;

void SimGame::StartGame(std::uint32_t now) {
  score_[0] = score_[1] = 0;
  panelShown_ = false;
  playAgainOffered_ = false;
  leader_ = (settings_.firstLeader + games_) % 2;
  log_("game " + std::to_string(games_ + 1));
  StartHand(now);
}

void SimGame::StartHand(std::uint32_t now) {
  round_ = std::make_unique<game::Round>(game::Round::Deal(deals_, leader_));
  ++hands_;
  phase_ = Phase::Playing;
  selected_ = -1;
  opponent_->Observe(game::RenderView(round_->GetBoard(), round_->HandOf(1), leader_ == 1));
  log_("hand " + std::to_string(hands_) + " " + Who(leader_));
  BeginTurn(now);
}

void SimGame::BeginTurn(std::uint32_t now) {
  while (!round_->IsOver()) {
    const int seat = round_->ToMove();
    if (const int drawn = round_->DrawUntilPlayable()) log_(std::string("draw ") + Who(seat) + " " + std::to_string(drawn));
    if (!round_->LegalPlays().empty()) {
      if (seat == 1) opponentDue_ = now + static_cast<std::uint32_t>(settings_.opponentDelayMs);
      return;
    }
    log_(std::string("pass ") + Who(seat));
    round_->Pass();
  }
  EndHand(now);
}

void SimGame::AfterPlay(int seat, int points, std::uint32_t now) {
  selected_ = -1;
  score_[seat] += points;
  if (score_[seat] >= settings_.target) {
    EndGame(seat, now);
    return;
  }
  if (round_->IsOver())
    EndHand(now);
  else
    BeginTurn(now);
}

void SimGame::EndHand(std::uint32_t now) {
  const int winner = round_->Winner();
  log_("handover " + std::string(winner < 0 ? "-" : Who(winner)) + " " + std::to_string(round_->Bonus()));
  if (winner >= 0) {
    score_[winner] += round_->Bonus();
    if (score_[winner] >= settings_.target) {
      EndGame(winner, now);
      return;
    }
    leader_ = winner;
  }
  phase_ = Phase::HandOver;
}

void SimGame::EndGame(int winner, std::uint32_t now) {
  phase_ = Phase::GameOver;
  ++games_;
  lastWinner_ = winner;
  lastTokens_ = winner == 0 ? TokensFor(score_[0] - score_[1], games_) : 0;
  tokens_ += lastTokens_;
  (winner == 0 ? wins_ : losses_) += 1;
  panelShown_ = true;
  playAgainOffered_ = false;
  playAgainDue_ = now + static_cast<std::uint32_t>(settings_.playAgainDelayMs);
  opponent_->Observe(game::RenderGameOver(round_->GetBoard(), round_->HandOf(1)));
  log_("gameover " + std::string(Who(winner)) + " " + std::to_string(score_[0]) + " " + std::to_string(score_[1]) +
       " " + std::to_string(lastTokens_));
}

// One tile on the board, shown beside it where the settings say.
bool SimGame::LoneShown() const {
  return settings_.lone != 0 && phase_ != Phase::GameOver &&
         round_->HandOf(0).Size() + round_->HandOf(1).Size() + round_->BoneyardSize() == game::kSetSize - 1;
}

std::set<int> SimGame::Buttons() const {
  std::set<int> shown = requested_;
  if (phase_ == Phase::HandOver) shown.insert(49);
  return shown;
}

void SimGame::Press(const ClickMeaning& m, std::uint32_t now) {
  switch (m.kind) {
    case ClickMeaning::Select:
      // Only the player's own turn chooses an end.
      if (phase_ != Phase::Playing || (m.code < 44 && !LoneShown())) return;
      selected_ = m.code;
      log_("select " + std::to_string(m.code));
      return;
    case ClickMeaning::Button:
      requested_.erase(m.code);
      if (phase_ == Phase::HandOver) StartHand(now);
      return;
    case ClickMeaning::ClosePanel: panelShown_ = false; return;
    default: return;
  }
}

void SimGame::Reject(int slot, const std::string& target, const std::string& reason) {
  ++rejected_;
  log_("play " + std::to_string(slot) + " " + target + " rejected " + reason);
}

void SimGame::Drop(layout::Offset from, layout::Offset to, std::uint32_t now, const Scene& scene) {
  const int slot = SlotAt(from, scene.hand);
  if (slot < 0) return log_("drop - empty");
  ++drops_;
  if (OnShownMark(to, scene)) ++dropsOnMark_;
  if (!InPlayZone(to)) {
    ++outside_;
    return log_("drop " + std::to_string(slot) + " outside");
  }
  if (phase_ != Phase::Playing || round_->IsOver() || round_->ToMove() != 0) return Reject(slot, "-", "turn");
  const game::Board& board = round_->GetBoard();
  const game::Play place{slot / 2, game::kLead};
  const game::Tile tile = *round_->HandOf(0).At(place.place);
  game::Play play = place;
  std::string target = "lead";
  if (!board.IsEmpty()) {
    if (LoneShown()) {
      target = std::to_string(settings_.lone);
      if (selected_ != settings_.lone) return Reject(slot, target, "unselected");
      play.end = board.Fits(tile, game::kLeft) ? game::kLeft : game::kRight;
    } else {
      if (selected_ < 44) return Reject(slot, "-", "unselected");
      target = std::to_string(selected_);
      play.end = selected_ - 44;
    }
    if (!board.Fits(tile, play.end)) return Reject(slot, target, "misfit");
  }
  const int points = round_->Apply(play);
  ++plays_;
  log_("play " + std::to_string(slot) + " " + target + " accepted " + TileText(tile) + " " + std::to_string(points));
  AfterPlay(0, points, now);
}

void SimGame::OpponentMoves(std::uint32_t now, Scene& scene) {
  const int me = round_->ToMove();
  game::Decision d{game::RenderView(round_->GetBoard(), round_->HandOf(me), true), round_->HandOf(1 - me).Size(),
                   round_->GetBoard().Count(), round_->GetBoard(), round_->HandOf(me), round_->LegalPlays()};
  const MoveList answer = opponent_->Choose(d);
  auto it = std::find_if(d.legal.begin(), d.legal.end(),
                         [&](const game::Play& p) { return game::ToMoveList(p) == answer; });
  const game::Play play = it != d.legal.end() ? *it : d.legal.front();
  const game::Tile tile = *round_->HandOf(me).At(play.place);
  const int points = round_->Apply(play);
  log_("opponent " + TileText(tile) + " " +
       (play.end == game::kLead ? std::string("lead") : std::to_string(44 + play.end)) + " " + std::to_string(points));
  if (settings_.dialogPercent > 0 && static_cast<int>(dialogs_.Below(100)) < settings_.dialogPercent) {
    // Any dialog but the end-of-game offer.
    const DialogInfo& dialog = Dialogs()[1 + dialogs_.Below(kDialogCount - 1)];
    scene.dialogs.insert(dialog.dialog);
    log_(std::string("opened ") + dialog.name);
  }
  AfterPlay(me, points, now);
}

bool SimGame::Tick(std::uint32_t now, Scene& scene) {
  if (phase_ == Phase::Playing && round_->ToMove() == 1 && !round_->IsOver() &&
      static_cast<std::int32_t>(now - opponentDue_) >= 0) {
    OpponentMoves(now, scene);
    return true;
  }
  if (phase_ == Phase::GameOver && !playAgainOffered_ && static_cast<std::int32_t>(now - playAgainDue_) >= 0) {
    playAgainOffered_ = true;
    scene.dialogs.insert(Dialog::PlayAgain);
    log_("opened playagain");
    return true;
  }
  return false;
}

void SimGame::Answer(Dialog dialog, std::uint32_t now) {
  if (dialog == Dialog::PlayAgain && phase_ == Phase::GameOver) StartGame(now);
}

void SimGame::RequestButton(int button, bool shown) {
  if (shown)
    requested_.insert(button);
  else
    requested_.erase(button);
}

void SimGame::Paint(Scene& s) const {
  const game::Board& board = round_->GetBoard();
  s.hand = std::string(36, '.');
  for (int place = 0; place < game::kHandPlaces; ++place) {
    if (const auto& t = round_->HandOf(0).At(place)) s.hand.replace(static_cast<size_t>(2 * place), 2, TileText(*t));
  }
  s.side = "......";
  s.ends = "....";
  s.colors = "....";
  if (LoneShown()) {
    // The lead lies beside the empty board: its left half is the left end.
    const std::string lone{static_cast<char>('0' + board.End(game::kLeft).pip),
                           static_cast<char>('0' + board.End(game::kRight).pip)};
    s.side.replace(settings_.lone == 38 ? 2 : 4, 2, lone);
  } else {
    ShowEnds(board, s);
  }
  s.centre = board.IsEmpty() || LoneShown() ? 210 : 0;
  s.turn = phase_ == Phase::Playing && !round_->IsOver() && round_->ToMove() == 0;
  s.opponentCount = round_->HandOf(1).Size();
  s.boardCount = board.Count();
  s.buttons = Buttons();
  s.gameOver = panelShown_;
  s.tokens = panelShown_ ? lastTokens_ : 0;
  s.win = panelShown_ && lastWinner_ == 0;
  s.marks = s.turn ? settings_.marks : Marks::None;
}

std::vector<std::string> SimGame::Figures() const {
  const char* phase = phase_ == Phase::Playing ? "playing" : phase_ == Phase::HandOver ? "handover" : "gameover";
  const bool yours = phase_ == Phase::Playing && !round_->IsOver() && round_->ToMove() == 0;
  return {std::string("phase ") + phase,
          std::string("turn ") + (phase_ != Phase::Playing ? "-" : yours ? "you" : "opponent"),
          "games " + std::to_string(games_),
          "hands " + std::to_string(hands_),
          "score " + std::to_string(score_[0]) + " " + std::to_string(score_[1]),
          "plays " + std::to_string(plays_),
          "rejected " + std::to_string(rejected_),
          "outside " + std::to_string(outside_),
          "drops " + std::to_string(drops_),
          "onmark " + std::to_string(dropsOnMark_),
          "wins " + std::to_string(wins_),
          "losses " + std::to_string(losses_),
          "tokens " + std::to_string(tokens_),
          "lastgame " + std::string(lastWinner_ < 0 ? "-" : Who(lastWinner_)) + " " + std::to_string(lastTokens_)};
}

}  // namespace gamesim
