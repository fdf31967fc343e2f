/*
 * Turns four typed prices into long and short points. readPrices yields the prices or the first
 * problem, computeIndicators derives the 24 values, and evaluateRules weighs them through the rule
 * table. computeIndicators divides by each of the four prices, so it must be given only prices
 * that readPrices accepted. The functions share no state; the last three translate between the
 * texts of the lists and the numbers in the table.
 */
#include "markets/vazov/forecast.h"

#include "common/typed_number.h"
#include "forms/text.h"

namespace markets::vazov {

PriceReading readPrices(const std::array<std::string, 4>& boxes) {
  PriceReading r;
  for (int i = 0; i < 4; ++i) {
    if (boxes[static_cast<std::size_t>(i)].empty()) {
      r.problem = PriceProblem::Empty;
      r.box = i + 1;
      return r;
    }
  }
  std::array<std::int16_t, 4> v{};
  for (int i = 0; i < 4; ++i) {
    const auto parsed = common::parseTypedInt16(boxes[static_cast<std::size_t>(i)]);
    // Set before the tests so that either refusal below names this box; it goes back to 0 once all
    // four have passed.
    r.box = i + 1;
    if (!parsed) {
      r.problem = parsed.error == forms::NumberError::OutOfRange ? PriceProblem::OutOfRange : PriceProblem::NotANumber;
      return r;
    }
    if (parsed.value == 0) {
      r.problem = PriceProblem::Zero;
      return r;
    }
    v[static_cast<std::size_t>(i)] = parsed.value;
  }
  r.box = 0;
  r.prices = {v[0], v[1], v[2], v[3]};
  return r;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // C++ division drops the fraction toward zero. For -7 / 2 it gives -3 with a remainder and
  // unlike signs, so one is taken off to reach -4.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

Indicators computeIndicators(const Prices& p) {
  // Widened first, because sums and products of 16-bit prices do not fit 16 bits.
  const std::int64_t o = p.open, h = p.high, l = p.low, c = p.close;
  Indicators x{};
  x[1] = o;
  x[2] = h;
  x[3] = l;
  x[4] = c;
  x[5] = floorDiv(o + h + l + c, 4);
  x[6] = floorDiv(h + l, 2);
  x[7] = floorDiv(o + c, 2);
  x[8] = floorDiv(h + l + c, 3);
  x[9] = floorDiv(o + h + l, 3);
  x[10] = floorDiv(o + l + c, 3);
  x[11] = floorDiv(o + h + c, 3);
  // A difference of two values already floored, not the floor of the difference: with h + l = 4
  // and o + c = 5 it gives 2 - 2 = 0, where flooring -0.5 would give -1.
  x[12] = x[6] - x[7];
  x[13] = floorDiv(o + h, 2) - floorDiv(l + c, 2);
  // The product comes before the division to keep precision. With 3445, 3485 and 3439 it gives
  // 3491; dividing first would give 1 * 3485.
  x[14] = floorDiv(o * h, l);
  x[15] = floorDiv(o * l, h);
  x[16] = floorDiv(c * h, l);
  x[17] = floorDiv(c * l, h);
  x[18] = floorDiv(h * l, o);
  x[19] = floorDiv(h * l, c);
  x[20] = h - l;
  x[21] = o - c;
  x[22] = h - o;
  x[23] = h - c;
  x[24] = c - l;
  return x;
}

namespace {

// An operand entry names an indicator 1..24; the editor writes no other
// value, and anything else reads as 0 rather than outside the array.
std::int64_t operand(const Indicators& ind, std::int16_t entry) {
  return entry >= 1 && entry <= kIndicators ? ind[static_cast<std::size_t>(entry)] : 0;
}

// Equal values fail under either word, and a caption other than "maggiore" counts as less than.
bool compare(std::int64_t a, std::int64_t b, const std::string& caption) {
  return caption == "maggiore" ? a > b : a < b;
}

}  // namespace

bool ruleHolds(const Indicators& ind, const RuleTable& table, int k, const RuleCaptions& captions) {
  // Rule 1 starts from b = 0 and rule 2 from b = 11, so entry 1 of rule 2 is table[12]. The even
  // entries 2, 4 and 6 are the toggle counters, passed over here.
  const std::size_t b = static_cast<std::size_t>(kRuleEntries * (k - 1));
  const std::int64_t first = operand(ind, table[b + 1]);
  const std::int64_t second = operand(ind, table[b + 3]);
  const std::int64_t third = operand(ind, table[b + 5]);
  const std::int64_t fourth = operand(ind, table[b + 7]);
  const bool one = compare(first, second, captions.firstComparison);
  const bool two = compare(third, fourth, captions.secondComparison);
  return captions.connector == "E" ? one && two : one || two;
}

// Each rule adds one pair of weights whether it holds or not: entries 8 and 9 if it does, 10 and
// 11 if it does not.
Totals evaluateRules(const Indicators& ind, const RuleTable& table, const std::array<RuleCaptions, kRules>& captions) {
  Totals t;
  for (int k = 1; k <= kRules; ++k) {
    const std::size_t b = static_cast<std::size_t>(kRuleEntries * (k - 1));
    if (ruleHolds(ind, table, k, captions[static_cast<std::size_t>(k - 1)])) {
      t.longPoints += table[b + 8];
      t.shortPoints += table[b + 9];
    } else {
      t.longPoints += table[b + 10];
      t.shortPoints += table[b + 11];
    }
  }
  return t;
}

std::string letterOf(int n) {
  if (n < 1 || n > kIndicators) return "";
  return std::string(1, static_cast<char>('A' + n - 1));
}

std::optional<int> indicatorOfLetter(std::string_view text) {
  if (text.size() != 1 || text[0] < 'A' || text[0] > 'X') return std::nullopt;
  return text[0] - 'A' + 1;
}

// Matching against the list's own text refuses forms such as "07" or " 7", which a number parser
// might accept.
std::optional<int> weightOfText(std::string_view text) {
  for (int w = 0; w <= 10; ++w)
    if (text == forms::formatInt(w)) return w;
  return std::nullopt;
}

}  // namespace markets::vazov
