#include "engine/Engine.h"

char Engine::PipOf(char c) {
  if (c >= '0' && c <= '6') return c;
  if (c >= 'a' && c <= 'g') return static_cast<char>('0' + (c - 'a'));
  return '.';
}

int Engine::EndValue(char c) {
  if (c >= '0' && c <= '6') return c - '0';
  if (c >= 'a' && c <= 'g') return 2 * (c - 'a');
  return 0;
}

char Engine::DoubleOf(char c) {
  const char pip = PipOf(c);
  return pip == '.' ? '.' : static_cast<char>('a' + (pip - '0'));
}

bool Engine::IsDoubleEnd(char c) { return c >= 'a' && c <= 'g'; }

char Engine::ScoreCode(int points) {
  if (points >= 5 && points <= 30 && points % 5 == 0) return static_cast<char>('0' + points / 5 - 1);
  return '.';
}

bool Engine::TileFits(char c0, char c1, char end) {
  const char pip = PipOf(end);
  return pip != '.' && (c0 == pip || c1 == pip);
}
