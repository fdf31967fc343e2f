#pragma once
// The VAZOV forecaster's arithmetic: the four prices of a period, the 24
// indicators derived from them, and the five rule filters that score the
// indicators into long and short points. No window here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace markets::vazov {

inline constexpr int kIndicators = 24;
inline constexpr int kRules = 5;
inline constexpr int kRuleEntries = 11;           // entries of one rule in the table
inline constexpr int kTableSize = 1 + kRules * kRuleEntries;  // entry 0 unused

using RuleTable = std::array<std::int16_t, kTableSize>;

struct Prices {
  std::int16_t open = 0, high = 0, low = 0, close = 0;
};

// Why a price box cannot give a price.
enum class PriceProblem { None, Empty, NotANumber, OutOfRange, Zero };

struct PriceReading {
  Prices prices;
  PriceProblem problem = PriceProblem::None;
  int box = 0;  // 1..4, Open..Close: the first box that refused
};

// Empty boxes are tested first, all four in order; then each box is read
// as a typed whole number. Every price must be non-zero: each divides.
PriceReading readPrices(const std::array<std::string, 4>& boxes);

// Indicators 1..24 (A..X); element 0 unused. Exact in 64 bits, quotients
// rounded toward minus infinity.
using Indicators = std::array<std::int64_t, kIndicators + 1>;
Indicators computeIndicators(const Prices& p);

// Floor of a / b for b != 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b);

// The captions a rule's toggles show; they, not the counters, decide.
struct RuleCaptions {
  std::string firstComparison = "maggiore";
  std::string connector = "E";
  std::string secondComparison = "maggiore";
};

// Whether rule k (1..5) holds for these indicators.
bool ruleHolds(const Indicators& ind, const RuleTable& table, int k, const RuleCaptions& captions);

struct Totals {
  int longPoints = 0, shortPoints = 0;
};

Totals evaluateRules(const Indicators& ind, const RuleTable& table, const std::array<RuleCaptions, kRules>& captions);

// The letter "A".."X" of indicator n, or "" outside 1..24.
std::string letterOf(int n);
// The indicator number of a letter "A".."X" (the whole text, exactly), else none.
std::optional<int> indicatorOfLetter(std::string_view text);
// A weight "0".."10" as the list holds it (the whole text, exactly), else none.
std::optional<int> weightOfText(std::string_view text);

}  // namespace markets::vazov
