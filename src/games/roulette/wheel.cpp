/*
 * Keeps the spin record in a RouletteVars passed in by the caller and works out from it, or from a
 * number alone, what the window shows. emptyRecord has to run first: isBlack searches the table it
 * fills, and with that table still zero every number from 1 to 36 would come out red. After that
 * recordSpin is the one function that changes the record; the others only compute.
 */
#include "games/roulette/wheel.h"

#include "forms/text.h"

namespace games::roulette {

namespace {

constexpr std::array<std::int16_t, 18> kBlackNumbers = {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};

using namespace palette;
constexpr forms::Colour kHighlightText = forms::sys::HighlightText;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void emptyRecord(RouletteVars& v) {
  v.SpinCount = 0;
  for (int i = 1; i <= kMaxSpins; ++i) v.SpinHistory[at(i)] = 0;
  for (int n = 0; n <= kHighest; ++n) {
    v.HitCount[at(n)] = 0;
    v.NumberDelay[at(n)] = 0;
  }
  // Shifted by one, since entry 0 is unused: the 2 goes to entry 1.
  for (std::size_t k = 0; k < kBlackNumbers.size(); ++k) v.BlackNumbers[k + 1] = kBlackNumbers[k];
}

bool recordIsFull(const RouletteVars& v) { return v.SpinCount >= kMaxSpins; }

bool recordSpin(RouletteVars& v, int n) {
  if (recordIsFull(v) || n < 0 || n > kHighest) return false;
  ++v.SpinCount;
  v.SpinHistory[at(v.SpinCount)] = static_cast<std::int16_t>(n);
  ++v.HitCount[at(n)];
  // Ages every number, then resets n, so the reset must come last. After the spins 5 and 7 the
  // delay is 0 for 7, 1 for 5 and 2 for the rest.
  for (int k = 0; k <= kHighest; ++k) ++v.NumberDelay[at(k)];
  v.NumberDelay[at(n)] = 0;
  return true;
}

bool isBlack(const RouletteVars& v, int n) {
  bool found = false;
  for (int k = 1; k <= 18; ++k)
    if (v.BlackNumbers[at(k)] == n) found = true;
  return found;
}

std::array<Look, 5> indicatorsFor(const RouletteVars& v, int n) {
  std::array<Look, 5> out{};
  if (n == 0) {
    out.fill(kZeroLook);
    return out;
  }
  out[0] = isBlack(v, n) ? Look{kBlack, "Nero"} : Look{kRed, "Rosso"};
  out[1] = n % 2 == 1 ? Look{kMagenta, "Disp."} : Look{kYellow, "Pari"};
  out[2] = n > 18 ? Look{kLightBlue, "19-36"} : Look{kOrange, "1-18"};
  out[3] = n > 24 ? Look{kPurple, "25-36"} : n > 12 ? Look{kBlue, "13-24"} : Look{kGreen, "1-12"};
  switch (n % 3) {
    case 1: out[4] = {kBrown, "1A"}; break;
    case 2: out[4] = {kOlive, "2A"}; break;
    default: out[4] = {kDarkBlue, "3A"}; break;
  }
  return out;
}

bool isArrowCell(int side, int i) {
  // Row and column from 0: with side 5, cell 7 is row 1, column 1, on the diagonal.
  const int r = (i - 1) / side, c = (i - 1) % side;
  return r == c || c == side - 1 || r == side - 1;
}

int spinShownIn(int count, int cells, int i) {
  if (i < 1 || i > cells) return 0;
  if (count <= cells) return i <= count ? i : 0;
  // The last cell shows the newest spin: 30 spins in 24 cells put spin 7 in cell 1 and spin 30 in
  // cell 24.
  return count - cells + i;
}

std::optional<CellColours> paintFor(const RouletteVars& v, Paint p, const std::string& caption) {
  if (caption.empty()) return std::nullopt;
  const auto read = forms::parseInt16(caption);
  if (!read || read.value < 1 || read.value > kHighest) return std::nullopt;
  const int n = read.value;
  switch (p) {
    case Paint::RedBlack:
      return isBlack(v, n) ? CellColours{kBlack, kHighlightText} : CellColours{kRed, kHighlightText};
    case Paint::EvenOdd: return n % 2 == 1 ? CellColours{kMagenta, 0} : CellColours{kYellow, 0};
    case Paint::Half: return n > 18 ? CellColours{kLightBlue, 0} : CellColours{kOrange, 0};
    case Paint::Dozen:
      if (n > 24) return CellColours{kPurple, kHighlightText};
      if (n > 12) return CellColours{kBlue, kHighlightText};
      return CellColours{kGreen, 0};
    case Paint::Column:
      if (n % 3 == 1) return CellColours{kBrown, 0};
      if (n % 3 == 2) return CellColours{kOlive, kWhite};
      return CellColours{kDarkBlue, kWhite};
  }
  return std::nullopt;
}

}  // namespace games::roulette
