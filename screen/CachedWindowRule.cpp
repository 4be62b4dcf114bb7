#include "screen/CachedWindowRule.h"

bool KeepCachedGameWindow(bool exists, bool isDesktop, const StackedWindow& facts) {
  return exists && !isDesktop && SeenByUser(facts);
}
