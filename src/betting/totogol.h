#pragma once
// The TOTOGOL column: seven different numbers of 1..14 in draw order, kept
// when the number of its five filters that it passes lies in the user's
// valid-filter range. Filters 1 to 3 count rows whose number equals the
// column's number in that row; filters 4 and 5 count boxes whose number the
// column holds anywhere.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "forms/random.h"

namespace betting::totogol {

inline constexpr int kFilters = 5;
inline constexpr int kRows = 7;
inline constexpr int kBoxes = 47;  // Text1(0)..Text1(46)
inline constexpr int kValidMin = 45;
inline constexpr int kValidMax = 46;
inline constexpr long long kBudget = 24300;

// Box indices of filter f (0..4): rows 0..6, then min and max.
constexpr int numberBox(int f, int row) { return 9 * f + row; }
constexpr int minBox(int f) { return 9 * f + 7; }
constexpr int maxBox(int f) { return 9 * f + 8; }
constexpr bool isPresenceFilter(int f) { return f >= 3; }

using Texts = std::array<std::string, kBoxes>;

struct Settings {
  std::array<std::array<std::int16_t, kRows>, kFilters> numbers{};
  std::array<std::int16_t, kFilters> min{}, max{};
  std::int16_t validMin = 5, validMax = 5;
};

struct Normalised {
  Texts texts;        // what the boxes show after the press
  Settings settings;  // the numbers they then hold
  // The first box that holds no number, or no whole 16-bit number once
  // brought into range; -1 when every box can be read.
  int badBox = -1;
};

// Brings the boxes into range before they are read, as the user then sees
// them: filter boxes above 14 to "14", max boxes above 7 to "7", the
// valid-filter max above 5 to "5", and every min above its max to the max's
// text (the valid-filter min once more after its max was lowered, so that no
// range is left that can never be met). Numbers are compared as typed,
// fractions included.
Normalised normalise(const Texts& texts);

using Column = std::array<int, kRows>;

// Seven draws of 1..14; the whole set again until all seven differ.
Column drawColumn(forms::Random& random);

int matchCount(const Column& column, const Settings& s, int filter);
int passedFilters(const Column& column, const Settings& s);
bool accepted(const Column& column, const Settings& s);

}  // namespace betting::totogol
