#pragma once
// The rules of the letter game: which letters may be drawn, and the draw of
// the three letters, redrawn whole until every one is allowed (and, when
// asked, all three differ).

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "forms/random.h"

namespace games::words::letters {

inline constexpr int kLetters = 26;
inline constexpr int kRounds = 10;
inline constexpr int kDrawn = 3;

using Allowed = std::array<bool, kLetters>;  // [0] is "A"

enum class Feasibility { Ok, NoLetter, TooFewForDistinct };

// Whether a draw can ever succeed: at least one allowed letter, three when
// the letters must differ.
Feasibility feasibility(const Allowed& allowed, bool distinct);

// The notice for a draw that cannot succeed; empty for Ok.
std::string refusalText(Feasibility f);

struct Draw {
  std::array<char, kDrawn> letters{};
  long long attempts = 0;
};

// Each attempt reseeds, then draws n = 1..26 for each of the three boxes in
// turn. Nothing when the draw could never succeed: it is not attempted.
std::optional<Draw> drawLetters(forms::Random& random, const Allowed& allowed, bool distinct,
                                const std::function<void()>& reseed);

constexpr char letterOf(int n) { return static_cast<char>('A' + n - 1); }

}  // namespace games::words::letters
