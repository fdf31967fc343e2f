#pragma once
// The TOTOCALCIO column: one sign for each of 14 matches, drawn with weights
// from the two team values typed for the match (the home team gets a tenth
// more, plus one), kept only if it agrees with the two filter columns and the
// limits on how many of each sign it holds.

#include <array>
#include <cstdint>
#include <optional>

#include "betting/betting_vars.h"
#include "forms/random.h"

namespace betting::totocalcio {

inline constexpr int kMatches = 14;
inline constexpr long long kBudget = 24300;

// Sign codes, also the first index of the filter tables.
inline constexpr int kHome = 1;  // "1"
inline constexpr int kDraw = 2;  // "X"
inline constexpr int kAway = 3;  // "2"

const char* signCaption(int code);

// The chances of one match: home H, draw X and away a out of their sum T.
struct Weights {
  std::int16_t home = 0;
  std::int16_t draw = 0;
  std::int16_t away = 0;
  std::int16_t total = 0;
};

// X = floor((h + a) / 2), H = h + floor(h / 10 + 1), T = a + H + X, each in
// 16 bits as the pools' tables were kept; nothing when a step (or the draw
// threshold H + X) would leave them.
std::optional<Weights> weightsFor(std::int16_t home, std::int16_t away);

// The sign of r = floor(T x u) + 1: "1" up to H, "X" up to H + X, else "2".
int signFor(const Weights& w, float u);

using Column = std::array<int, kMatches + 1>;  // sign code by match 1..14

struct Limits {
  std::int16_t column1Min = 0, column1Max = 14;
  std::int16_t column2Min = 0, column2Max = 14;
  std::array<std::int16_t, 4> signMin{0, 0, 0, 0};     // by sign code
  std::array<std::int16_t, 4> signMax{0, 14, 14, 14};  // by sign code
};

// One draw per match, in match order.
Column drawColumn(const std::array<Weights, kMatches + 1>& weights, forms::Random& random);

// How many of the column's signs fall on marked cells of a filter column.
int filterMatchCount(const Column& column, const BettingVars::SignTable& table);

// The filters in their order: 0 filter column 1, 1 filter column 2, 2 the
// sign counts; or common::kPass.
int firstRefusingFilter(const Column& column, const BettingVars::SignTable& column1,
                        const BettingVars::SignTable& column2, const Limits& limits);

}  // namespace betting::totocalcio
