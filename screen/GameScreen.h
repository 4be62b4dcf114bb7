#pragma once
// GameScreen: where the game is on the screen and what it shows (Windows).
// It picks and tracks the browser window that holds the game, finds the game
// area's anchor in one capture per cycle, lays out the points every click and
// drag aims at, reads the capture into a ScreenString, recognises and answers
// the game's own dialogs, and plays a MoveList with synthesised input.
//
// Coordinates are window-relative: the origin is the top-left corner of the
// game window's outer rectangle. Every reader works on the cycle's one capture
// (ScreenState.CachedWindowBitmap), taken by FindGame and read in memory
// (CycleImage). The process-wide finder state is in
// ScreenState (ScreenState.h).
#include <windows.h>

#include <string>
#include <utility>

#include "screen/CoverRule.h"
#include "screen/CycleImage.h"
#include "screen/CxImage.h"
#include "screen/DragSequence.h"
#include "screen/ImageTypes.h"
#include "screen/InputRefusal.h"
#include "screen/ScreenString.h"

class GameScreen {
 public:
  GameScreen();
  // Releases the cycle's capture.
  virtual ~GameScreen();
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  // Location (GameLocation.cpp).
  bool HasWindow() const { return window_ != nullptr; }
  // The window and both anchor coordinates are known.
  bool IsFound() const { return window_ && anchorX_ && anchorY_; }
  bool IsForeground() const;
  // The cover of the places read or clicked around the anchor now (a fresh
  // look at the windows above the game, CoverRule.h): a capture then shows
  // that window, not the game. None while the game is not found.
  Cover CurrentCover() const;
  bool IsCovered() const { return CurrentCover().kind != CoverKind::None; }
  // The cover decided for the last capture (FindGame looks before and after
  // it); it stays with the reading taken from that capture. When the anchor
  // was not found, the cover of the place where the game was last found in
  // this window: a window over the anchor hides the game.
  Cover CaptureCover() const { return captureCover_; }
  void Activate();
  // Brings the game to the front, over other programs' windows that are not
  // always on top (RaiseWindow).
  void Raise();
  bool FindGameWindow();
  // The per-cycle entry: picks the window, captures it once, finds the anchor,
  // lays out the points and resets the browser's zoom after a window change.
  bool FindGame();
  void LayoutPoints();

  HWND Window() const { return window_; }
  POINT Anchor() const { return {anchorX_, anchorY_}; }
  // Click point k of the position space.
  POINT Point(int k) const { return PointTable[k]; }
  POINT DropTarget(int i) const { return DropTargets[i]; }

  // Readers (GameReaders.cpp, GameNumbers.cpp; the glyph walk of the
  // numbers is FindNextGlyphColumn in GlyphColumns.h).
  bool IsTileAt(int x, int y, int tol);
  std::string ReadTilePips(int x, int y);
  std::string ReadHand();
  std::string ReadHandExact();
  int CountHandTiles();
  std::string ReadSideTiles();
  static char PipCountToChar(int count);
  static char PipCharToLetter(char c);
  char ReadPips3x3(int x, int y);
  char ReadTileColor(int x, int y);
  std::string ReadBoardEnds();
  std::string ReadBoardEndColors();
  char ReadSide42();
  char ReadSide43();
  char ReadFlag48();
  char ReadFlag49();
  char ReadFlag50();
  // Also moves ScoreRect when the end-of-game panel is found.
  char ReadFlag51();
  char ReadFlag56();
  char ReadFlag61();
  char ReadFlag63();
  char ReadLeadMark();
  bool HasBitmap227At(int x, int y);
  bool HasBitmap195();
  // The digit of a glyph cut from the capture, or -1.
  int MatchSmallDigit(const CxImage& glyph, COLORREF color, COLORREF second, int tol);
  int MatchLargeDigit(const CxImage& glyph, COLORREF color, COLORREF second, int tol);
  int ReadScoreNumber();
  int ReadNumberInRect(const ScreenRegion& rect);
  // The opponent's tile count (upper row when side is 'U', else the lower
  // row) and the board count; (0, 0) when the game is not found.
  std::pair<int, int> ReadScores(char side);

  // Assembly (ReadScreen.cpp): 102 characters, or the blank string when the
  // game is not found.
  ScreenString ReadScreen();

  // The game's dialogs (GameDialogs.cpp): 'X' or '.'.
  char IsPlayAgain();
  char IsWaitingForPlayer();
  char IsJoiningPlayer();
  char IsMissingPlayer();
  char IsWarning();
  char IsExtendTurnTime();
  void AnswerPlayAgain();
  void AnswerWaitingForPlayer();
  void AnswerJoiningPlayer();
  void AnswerMissingPlayer();
  void AnswerWarning();
  void AnswerExtendTurnTime();

  // Move playing (MovePlaying.cpp): always true, the caller may go on.
  // Nothing is played while the game is not found or the user holds the
  // primary button, or when the capture the list was chosen from was covered
  // or the game is covered now; a list is played only while every point it
  // aims at is clear for input to the game, and a point that is not ends it.
  // MovesPlayed then tells the caller. Nothing here raises the game: the
  // play loop decides that.
  bool PlayMoves(const MoveList& moves);
  // Whether the last PlayMoves made its move: false when a cover kept the
  // list or one of its codes from being played, or auto-play went off before
  // the list's last code (between a click and its drag, say: no tile was
  // dropped), so that the move is not taken as made and is tried again at
  // the next step.
  bool MovesPlayed() const { return movesPlayed_; }
  // Why the last PlayMoves' list was not played while auto-play stayed on
  // (MoveListOutcome, ListStartRefusal): never None then; None when it was
  // played, or auto-play went off.
  InputRefusal MovesRefusal() const { return movesRefusal_; }

 private:
  HWND window_ = nullptr;
  int anchorX_ = 0;
  int anchorY_ = 0;
  POINT PointTable[SCREENSTRING_CAPACITY] = {};
  // 0-3 the ends 44-47, 4 a lead or a play beside the lone tile.
  POINT DropTargets[5] = {};
  // The pixels of the capture FindGame took last, which the readers read.
  CycleImage cycle_;
  Cover captureCover_;
  bool movesPlayed_ = true;
  InputRefusal movesRefusal_ = InputRefusal::None;
};

// A window-relative point of the window, in place, in screen coordinates.
void WindowToScreenPoint(HWND window, POINT& point);

// One drag of a tile (MovePlaying.cpp).
struct DragInfo {
  POINT from{};          // window-relative
  POINT to{};            // window-relative
  bool rightButton = false;    // the physical right button instead of the left
  bool restoreCursor = false;
  ScreenRegion check{};  // where the drop marks are looked for, window-relative, inclusive
  DWORD restoreDelay = 0;
};

// False when the window is not valid, the pointer did not reach the press
// point or that point is not clear for input to the window (nothing sent),
// or the drop point was not (the tile is released back where it was taken);
// then `refused`, when given, says why (PerformDrag).
bool DragTile(HWND window, DragInfo drag, InputRefusal* refused = nullptr);
// The drop checks of one look (DropMarks.cpp): the check rectangle of the
// window as the screen shows it now.
DropCheck LocateDropMark(HWND window, const ScreenRegion& check);
DropCheck LocateDropMarkLarge(HWND window, const ScreenRegion& check);
// The same checks on a picture of the check rectangle.
DropCheck FindDropMark(HBITMAP region);
DropCheck FindDropMarkLarge(HBITMAP region);
