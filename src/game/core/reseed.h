#pragma once

#include "support/random.h"

namespace tarnvale {

// Four draws that give a new seed from 1000 to 5000, for the commands that reseed as they go. A
// greater `narrowing` lowers the top of the range.
inline int DrawSeed(Random& random, int narrowing) {
  const int low = random.Between(1000, 2500);
  const int trim = random.Between(1, 20);
  const int high = random.Between(2600, 5000 - narrowing * trim);
  return random.Between(low, high);
}

}  // namespace tarnvale
