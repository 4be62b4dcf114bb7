#include "engine/Engine.h"

char Engine::DoubleOf(char c) {
  const char pip = PipOf(c);
  return pip == '.' ? '.' : static_cast<char>('a' + (pip - '0'));
}

bool Engine::IsDoubleEnd(char c) { return c >= 'a' && c <= 'g'; }

char Engine::ScoreCode(int points) {
  if (points >= 5 && points <= 30 && points % 5 == 0) return static_cast<char>('0' + points / 5 - 1);
  return '.';
}
