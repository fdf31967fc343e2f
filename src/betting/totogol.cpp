/*
 * Brings the typed filter boxes into range, converts them to 16-bit settings, and judges drawn
 * columns against those settings. A column is accepted on how many filters it passes, not on
 * passing them all. Settings mean something only when normalise reports no bad box, so callers
 * check that first.
 */
#include "betting/totogol.h"

#include "common/distinct_draw.h"
#include "forms/text.h"

namespace betting::totogol {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

Normalised normalise(const Texts& texts) {
  Normalised out;
  out.texts = texts;
  std::array<double, kBoxes> n{};
  for (int i = 0; i < kBoxes; ++i) {
    const auto v = forms::parseDouble(texts[at(i)]);
    if (!v) {
      out.badBox = i;
      return out;
    }
    n[at(i)] = v.value;
  }
  Texts& t = out.texts;
  // Changes the text and its parsed number together, because later comparisons use the number
  // while the final conversion reads the text.
  const auto lower = [&](int i, double limit, const char* text) {
    if (n[at(i)] > limit) {
      t[at(i)] = text;
      n[at(i)] = limit;
    }
  };
  const auto minNotAboveMax = [&](int minIndex, int maxIndex) {
    if (n[at(minIndex)] > n[at(maxIndex)]) {
      t[at(minIndex)] = t[at(maxIndex)];
      n[at(minIndex)] = n[at(maxIndex)];
    }
  };
  for (int i = 0; i < kValidMin; ++i) lower(i, 14, "14");
  for (int f = 0; f < kFilters; ++f) lower(maxBox(f), 7, "7");
  minNotAboveMax(kValidMin, kValidMax);
  lower(kValidMax, 5, "5");
  // With min 7 and max 9 the first check changes nothing, the max then becomes 5, and only this
  // second check brings the min to 5.
  minNotAboveMax(kValidMin, kValidMax);
  for (int f = 0; f < kFilters; ++f) minNotAboveMax(minBox(f), maxBox(f));

  std::array<std::int16_t, kBoxes> v{};
  for (int i = 0; i < kBoxes; ++i) {
    const auto whole = forms::parseInt16(t[at(i)]);
    if (!whole) {
      // A min that took its max's text names the max, the box the user typed.
      const bool copied = t[at(i)] != texts[at(i)] && (i == kValidMin || i % 9 == 7);
      out.badBox = copied ? i + 1 : i;
      out.texts = texts;
      return out;
    }
    v[at(i)] = whole.value;
  }
  Settings& s = out.settings;
  for (int f = 0; f < kFilters; ++f) {
    for (int r = 0; r < kRows; ++r) s.numbers[at(f)][at(r)] = v[at(numberBox(f, r))];
    s.min[at(f)] = v[at(minBox(f))];
    s.max[at(f)] = v[at(maxBox(f))];
  }
  s.validMin = v[at(kValidMin)];
  s.validMax = v[at(kValidMax)];
  return out;
}

Column drawColumn(forms::Random& random) {
  Column c{};
  common::drawDistinct(random, c, 14);
  return c;
}

int matchCount(const Column& column, const Settings& s, int filter) {
  const auto& numbers = s.numbers[at(filter)];
  int count = 0;
  if (!isPresenceFilter(filter)) {
    for (int r = 0; r < kRows; ++r)
      if (numbers[at(r)] == column[at(r)]) ++count;
    return count;
  }
  // A number typed in two boxes counts twice if the column holds it, and 0 matches nothing since
  // draws start at 1.
  for (std::int16_t box : numbers)
    for (int c : column)
      if (box == c) ++count;
  return count;
}

int passedFilters(const Column& column, const Settings& s) {
  int passed = 0;
  for (int f = 0; f < kFilters; ++f) {
    const int count = matchCount(column, s, f);
    if (count >= s.min[at(f)] && count <= s.max[at(f)]) ++passed;
  }
  return passed;
}

bool accepted(const Column& column, const Settings& s) {
  const int passed = passedFilters(column, s);
  return passed >= s.validMin && passed <= s.validMax;
}

}  // namespace betting::totogol
