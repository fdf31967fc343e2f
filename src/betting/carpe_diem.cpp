/*
 * Holds the rules of the game apart from its window. The positions from turnPositions go to
 * clovers, and that count goes to gatePasses. drawPlays does not test the gate itself, so its
 * caller must do so first.
 */
#include "betting/carpe_diem.h"

#include <algorithm>
#include <cmath>

#include "common/distinct_draw.h"

namespace betting::carpe_diem {

namespace {

int whole(forms::Random& random, int n) { return static_cast<int>(random.wholeNumber(n)); }

void distinct(forms::Random& random, std::span<int> out, int range, const std::function<void()>& reseed) {
  common::drawDistinct(random, out, range, {.reseed = reseed});
}

}  // namespace

// With difficulty 3, r = 0.3 gives floor(1.9) = 1, a clover, while r = 0.4 gives floor(2.2) = 2,
// none.
bool isClover(float r, double difficulty) { return std::floor(static_cast<double>(r) * difficulty + 1.0) == 1.0; }

Positions turnPositions(forms::Random& random, double difficulty) {
  Positions p{};
  for (bool& clover : p) clover = isClover(random.next(), difficulty);
  return p;
}

int clovers(const Positions& p) { return static_cast<int>(std::count(p.begin(), p.end(), true)); }

// needed may be fractional: 2.5 takes three clovers.
bool gatePasses(int clovers, double needed) { return static_cast<double>(clovers) >= needed; }

const char* wheelName(int wheel) {
  return wheel >= 1 && wheel <= 11 ? kWheels[static_cast<std::size_t>(wheel - 1)] : "";
}

const char* sign(int code) {
  switch (code) {
    case 1: return "1";
    case 2: return "X";
    case 3: return "2";
    default: return "";
  }
}

// Out of ten equally likely draws, four give "1", four "X" and two "2".
int totocalcioSign(int x) { return x <= 4 ? 1 : x <= 8 ? 2 : 3; }

Plays drawPlays(forms::Random& random, const std::function<void()>& reseed) {
  Plays p;
  distinct(random, p.superC1, 90, reseed);
  std::sort(p.superC1.begin(), p.superC1.end());
  distinct(random, p.superC2, 90, reseed);
  std::sort(p.superC2.begin(), p.superC2.end());
  p.superStar = whole(random, 90);

  distinct(random, p.winForLife, 20, reseed);
  std::sort(p.winForLife.begin(), p.winForLife.end());
  // From here on the sets keep the order in which they were drawn.
  distinct(random, p.tris, 19, reseed);
  distinct(random, p.totogolC1, 14, reseed);
  distinct(random, p.totogolC2, 14, reseed);

  reseed();
  // Signs may repeat, so one reseed serves the whole column and nothing is redrawn.
  for (int& s : p.totocalcio) s = totocalcioSign(whole(random, 10));
  reseed();
  for (int& s : p.totip) s = whole(random, 3);

  // Only the two numbers of each pair must differ, the pairs may share.
  do {
    // A clash in either pair redraws all four numbers: 5, 9, 7, 7 is refused, while 5, 9, 9, 5 is
    // accepted.
    reseed();
    for (int& n : p.totipPairs) n = whole(random, 16);
  } while (p.totipPairs[0] == p.totipPairs[1] || p.totipPairs[2] == p.totipPairs[3]);

  reseed();
  p.wheel = whole(random, 11);
  distinct(random, p.wheelPlay, 90, reseed);
  distinct(random, p.allWheels, 90, reseed);
  return p;
}

}  // namespace betting::carpe_diem
