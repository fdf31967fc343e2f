#pragma once
// The rules of ZIRUVU DURIZ: the expression a x b + c - d of four digits
// and the control code of the end of the game.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "forms/random.h"

namespace games::words::ziruvu {

inline constexpr int kRounds = 30;
inline constexpr int kNumbers = 90;
inline constexpr std::int16_t kRoundSeconds = 20;

struct Expression {
  int a = 0, b = 0, c = 0, d = 0;
  int value() const { return a * b + c - d; }
};

// Four digits 0..9, each the integer part of 10 times one draw, drawn again
// whole (reseed first) until their value is at least 1.
Expression drawExpression(forms::Random& random, const std::function<void()>& reseed);

// Answer button Command(n + 1) shows the number n = 1..90.
constexpr int buttonOfNumber(int n) { return n + 1; }

// The code under "Codice di controllo": the total plus three fixed rounds'
// scores, divided by a fixed divisor, rounded to five decimals (a half to
// the even digit), written with a decimal comma and no trailing zeros.
std::string controlCodeText(std::int16_t total, std::span<const std::int16_t> scores);

}  // namespace games::words::ziruvu
