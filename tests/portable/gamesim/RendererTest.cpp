// The simulated game paints every position so that the reading rules give
// exactly its truth, and nothing it paints matches a picture anywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "tests/portable/gamesim/RuleReader.h"
#include "tools/gamesim/Layout.h"
#include "tools/gamesim/PositionGenerator.h"
#include "tools/gamesim/Truth.h"

namespace gamesim {
namespace {

using gamesim_test::DropCheck;
using gamesim_test::RuleReader;

constexpr int kWidth = 900, kHeight = 620;

std::string Flag(const Scene& s, Dialog d) { return s.dialogs.count(d) ? "X" : "."; }

// Everything the rules read from the painted window, next to the truth.
void ExpectReadAsTruth(const Scene& scene, Point anchor, const std::string& what) {
  const Canvas window = RenderPage(kWidth, kHeight, scene, anchor, 100);
  const RuleReader read(window);
  Point found;
  bool viaBanner = false;
  ASSERT_TRUE(read.Locate(found, &viaBanner)) << what;
  EXPECT_EQ(found, anchor) << what;
  EXPECT_EQ(viaBanner, scene.banner) << what;
  const Truth truth = TruthOf(scene);
  const std::string dialogs = Flag(scene, Dialog::Waiting) + Flag(scene, Dialog::Joining) + Flag(scene, Dialog::Missing);
  EXPECT_EQ(read.Screen(anchor, dialogs, Flag(scene, Dialog::PlayAgain)[0], Flag(scene, Dialog::Warning)[0],
                        Flag(scene, Dialog::Extend)[0]),
            truth.screen)
      << what;
  EXPECT_EQ(read.Scores(anchor, truth.screen[POS_COUNT_ROW]), std::make_pair(truth.firstCount, truth.boardCount))
      << what;
  EXPECT_EQ(read.CountHandTiles(anchor), truth.handTiles) << what;
  EXPECT_EQ(read.ScoreNumber(anchor), truth.scoreNumber) << what;
  EXPECT_EQ(read.HasWinPanel(anchor), truth.win) << what;
}

TEST(RendererTest, GeneratedPositionsReadAsTheirTruth) {
  for (std::uint64_t seed = 1; seed <= 120; ++seed) {
    const Position p = GeneratePosition(seed, {0, 0, kWidth, kHeight});
    ExpectReadAsTruth(p.scene, p.anchor, "seed " + std::to_string(seed) + ": " + FormatScene(p.scene));
  }
}

TEST(RendererTest, PositionsOfEveryKindReadAsTheirTruth) {
  const std::string h7 = "6543210011223344..55" + std::string(16, '.');
  const std::string h18 = "665544332211006655443322110066554433";
  const std::string h1 = std::string(20, '.') + "06" + std::string(14, '.');
  const std::string everyFlag =
      " buttons=49,50,56,61 gameover=1 tokens=7 win=1 lead=38 dialogs=playagain,waiting,joining,missing,warning,extend";
  const char* cases[] = {
      "centre=210",
      "centre=216 turn=1 lead=40 side=..12..",
      "centre=217 side=00..66 lead=38 turn=1",
      "ends=6.4. colors=Y.Y. counts=7,10 turn=1",
      "ends=f.f. colors=Y.W. counts=7,10 turn=1",
      "ends=6e4. colors=YWY. turn=1",
      "ends=6414 colors=YWYW turn=1",
      "ends=gdab colors=YYWY turn=1",
      "ends=abcd colors=WWWW",
      "ends=efg. colors=YYY.",
      "ends=0123 colors=YYYY turn=1 cross=U",
      "ends=0123 colors=YYYY turn=0 cross=U row=U",
      "gameover=1 tokens=0",
      "gameover=1 tokens=45 win=1",
      "gameover=1 tokens=999 win=0 banner=1",
      "gameover=1 tokens=105 banner=1 turn=1",
      "decoy=nodark",
      "decoy=noorange turn=1",
      "marks=small held=1 turn=1",
      "marks=large markshow=always turn=1",
      "marks=warning held=1 turn=1",
  };
  int i = 0;
  for (const std::string words : cases) {
    for (const std::string& hand : {h1, h7, h18}) {
      Scene scene;
      ASSERT_EQ(ApplyKeys(scene, words + " hand=" + hand), "") << words;
      ExpectReadAsTruth(scene, CentredAnchor({0, 0, kWidth, kHeight}), words);
    }
    for (const char* turn : {" turn=0", " turn=1"}) {
      Scene scene;
      ASSERT_EQ(ApplyKeys(scene, words + everyFlag + turn), "") << words;
      ExpectReadAsTruth(scene, {560 + i % 7, 460 + i % 5}, words + everyFlag + turn);
    }
    ++i;
  }
}

TEST(RendererTest, EveryCountReadsInBothRowsAndBesideTheBoard) {
  // Every pair of neighbouring digits, and three digits led by each digit.
  const Point anchor = CentredAnchor({0, 0, kWidth, kHeight});
  for (int n = 0; n <= 199; ++n) {
    for (char row : {'U', 'D'}) {
      Scene scene;
      scene.hand = "1234" + std::string(32, '.');
      scene.opponentCount = n;
      scene.boardCount = row == 'U' ? n : 999 - 5 * n;
      scene.row = row;
      scene.gameOver = true;
      scene.tokens = row == 'U' ? n : 999 - 4 * n;
      const Canvas window = RenderPage(kWidth, kHeight, scene, anchor, 100);
      const RuleReader read(window);
      ASSERT_EQ(read.Scores(anchor, row), std::make_pair(n, scene.boardCount)) << n << " row " << row;
      ASSERT_EQ(read.Scores(anchor, row == 'U' ? 'D' : 'U').first, 2) << n << ": the other row shows the hand";
      ASSERT_EQ(read.ScoreNumber(anchor), scene.tokens) << n;
    }
  }
}

TEST(RendererTest, DropMarksAreFoundWhereTheyArePaintedAndNowhereElse) {
  const Point a = CentredAnchor({0, 0, kWidth, kHeight});
  const layout::Box& area = layout::kMarkArea;
  const layout::Box& check = layout::kCheckRect;
  const DropCheck small = {43, 104};
  const DropCheck large = {area.left + 60 - check.left + 10, area.top + 70 - check.top + 45};
  const struct {
    const char* marks;
    DropCheck small, large;
  } cases[] = {
      {"none", {}, {}},
      {"small", small, {}},
      {"small markat=0,50", {1, 52}, {}},
      {"large", {}, large},
      {"warning", {1, 1}, {}},
      // Only while a tile is held, unless the scene shows them all the while.
      {"small held=0", {}, {}},
      {"large held=0", {}, {}},
      {"small held=0 markshow=always", small, {}},
      {"large held=0 markshow=always", {}, large},
  };
  for (const auto& c : cases) {
    // Everything else the zone may show at the same time.
    Scene scene;
    ASSERT_EQ(ApplyKeys(scene, std::string("held=1 marks=") + c.marks +
                                   " gameover=1 win=1 tokens=888 buttons=49,50,56,61 ends=6e4. colors=YWY."),
              "");
    const Canvas window = RenderPage(kWidth, kHeight, scene, a, 100);
    const RuleReader read(window);
    EXPECT_EQ(read.SmallMark(a), c.small) << c.marks;
    EXPECT_EQ(read.LargeMark(a), c.large) << c.marks;
  }
}

// Every place where the picture matches the window, in search order.
std::vector<Point> AllMatches(const RuleReader& read, int id, int tol) {
  CxImage haystack, picture;
  gamesim_test::PictureImage(id, picture);
  const CxImage& whole = read.Whole();
  haystack.Create(whole.GetWidth(), whole.GetHeight(), 24);
  std::copy_n(whole.GetBits(0), whole.GetEffWidth() * whole.GetHeight(), haystack.GetBits(0));
  std::vector<Point> found;
  ImagePoint centre;
  while (FindSubImage(haystack, picture, tol, centre) && found.size() < 10) {
    found.push_back({centre.x, centre.y});
    // Spoil the match's top-left pixel so that the search goes on past it.
    const long x = centre.x - static_cast<long>(picture.GetWidth()) / 2;
    const long y = static_cast<long>(haystack.GetHeight()) - 1 - (centre.y - static_cast<long>(picture.GetHeight()) / 2);
    std::uint8_t* p = haystack.GetBits(static_cast<std::uint32_t>(y)) + 3 * x;
    for (int ch = 0; ch < 3; ++ch) p[ch] = static_cast<std::uint8_t>(p[ch] + 128);
  }
  return found;
}

// Where each picture of the game window shows in the scene, as centres.
std::map<int, std::vector<Point>> ExpectedPictures(const Scene& s, Point a) {
  std::map<int, std::vector<Point>> at;
  auto add = [&](int id, layout::Offset topLeft, int w, int h) {
    at[id].push_back({a.x + topLeft.dx + w / 2, a.y + topLeft.dy + h / 2});
  };
  for (int id : {IDB_ANCHOR, IDB_BANNER1, IDB_BANNER2, IDB_BANNER3, IDB_TURN_MARKER, IDB_GAME_BUTTON_A, IDB_GAME_BUTTON_B,
                 IDB_GAME_BUTTON_C, IDB_GAME_OVER, IDB_WIN_PANEL, IDB_CENTRE_EMPTY1, IDB_CENTRE_EMPTY2,
                 IDB_CENTRE_EMPTY3, IDB_LEAD_MARK})
    at[id];
  if (!s.banner) at[IDB_ANCHOR].push_back(a);
  for (int id : {IDB_BANNER1, IDB_BANNER2, IDB_BANNER3}) {
    if (s.banner) at[id].push_back(a);
    if (s.decoy != Decoy::None) at[id].push_back({a.x + layout::kDecoyCentre.dx, a.y + layout::kDecoyCentre.dy});
  }
  if (s.turn) add(IDB_TURN_MARKER, layout::kTurnMarker, 23, 6);
  if (s.buttons.count(61)) add(IDB_GAME_BUTTON_B, layout::kButton61, 17, 11);
  if (s.buttons.count(50)) add(IDB_GAME_BUTTON_B, layout::kButton50, 17, 11);
  if (s.buttons.count(49)) add(IDB_GAME_BUTTON_A, layout::kButton49, 23, 11);
  if (s.buttons.count(56)) add(IDB_GAME_BUTTON_C, layout::kButton56, 23, 14);
  if (s.gameOver) add(IDB_GAME_OVER, layout::kGameOverTitle, 43, 15);
  if (s.win) add(IDB_WIN_PANEL, layout::kWinPanel, 30, 8);
  if (s.centre) at[s.centre].push_back({a.x + layout::kCentreMark.dx, a.y + layout::kCentreMark.dy});
  if (s.lead == 38) at[IDB_LEAD_MARK].push_back({a.x + layout::kLeadMarkBeside38.dx, a.y + layout::kLeadMarkBeside38.dy});
  if (s.lead == 40) at[IDB_LEAD_MARK].push_back({a.x + layout::kLeadMarkBeside40.dx, a.y + layout::kLeadMarkBeside40.dy});
  return at;
}

TEST(RendererTest, NoPictureMatchesAnywhereButWhereItIsPainted) {
  std::vector<Position> positions;
  for (std::uint64_t seed = 1000; seed < 1025; ++seed)
    positions.push_back(GeneratePosition(seed, {0, 0, kWidth, kHeight}));
  Position full;
  ASSERT_EQ(ApplyKeys(full.scene, "hand=665544332211006655443322110066554433 side=123456 ends=6e4b colors=YWYY turn=1 "
                                  "buttons=49,50,56,61 gameover=1 tokens=888 win=1 decoy=noorange centre=216 lead=40 "
                                  "counts=188,199 marks=large held=1"),
            "");
  full.anchor = CentredAnchor({0, 0, kWidth, kHeight});
  positions.push_back(full);
  for (const Position& p : positions) {
    const Canvas window = RenderPage(kWidth, kHeight, p.scene, p.anchor, 100);
    const RuleReader read(window);
    for (const auto& [id, expected] : ExpectedPictures(p.scene, p.anchor)) {
      const int tol = id == IDB_BANNER1 || id == IDB_BANNER2 || id == IDB_BANNER3 ? 35 : 0;
      const std::vector<Point> found = AllMatches(read, id, tol);
      std::vector<Point> sorted = expected;
      std::sort(sorted.begin(), sorted.end(), [](Point l, Point r) { return l.y != r.y ? l.y < r.y : l.x < r.x; });
      EXPECT_EQ(found, sorted) << "picture " << id << " in " << FormatScene(p.scene);
    }
  }
}

TEST(RendererTest, AZoomedGameShowsNoAnchorAndNoBanner) {
  for (const char* words : {"banner=1 gameover=1", "decoy=nodark", "counts=12,34"}) {
    Scene scene;
    ASSERT_EQ(ApplyKeys(scene, words), "");
    const Point anchor = CentredAnchor({0, 0, kWidth, kHeight});
    for (int zoom : {50, 80, 90, 110, 125, 150, 175, 200}) {
      const Canvas window = RenderPage(kWidth, kHeight, scene, anchor, zoom);
      const RuleReader read(window);
      for (int id : {IDB_BANNER1, IDB_BANNER2, IDB_BANNER3})
        EXPECT_TRUE(AllMatches(read, id, 35).empty()) << words << " at " << zoom << "%";
      EXPECT_TRUE(AllMatches(read, IDB_ANCHOR, 0).empty()) << words << " at " << zoom << "%";
    }
  }
}

}  // namespace
}  // namespace gamesim
