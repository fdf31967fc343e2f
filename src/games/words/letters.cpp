/*
 * Draws a set of kDrawn letters from the allowed ones, with or without repeats. drawLetters checks
 * feasibility first, because it redraws until every letter is allowed, which could never happen
 * with none left.
 */
#include "games/words/letters.h"

#include <algorithm>
#include <span>

#include "common/distinct_draw.h"

namespace games::words::letters {

Feasibility feasibility(const Allowed& allowed, bool distinct) {
  const auto count = std::ranges::count(allowed, true);
  if (count == 0) return Feasibility::NoLetter;
  // Only a distinct draw needs kDrawn allowed letters; with repeats, one is enough.
  if (distinct && count < kDrawn) return Feasibility::TooFewForDistinct;
  return Feasibility::Ok;
}

std::string refusalText(Feasibility f) {
  switch (f) {
    case Feasibility::NoLetter: return "Tutte le lettere sono escluse: riattivane almeno una.";
    case Feasibility::TooFewForDistinct:
      // The word "tre" is fixed text and does not follow kDrawn.
      return "Con \"Lettere diverse\" servono almeno tre lettere non escluse.";
    case Feasibility::Ok: break;
  }
  return {};
}

std::optional<Draw> drawLetters(forms::Random& random, const Allowed& allowed, bool distinct,
                                const std::function<void()>& reseed) {
  if (feasibility(allowed, distinct) != Feasibility::Ok) return std::nullopt;
  // Letter numbers start at 1, array positions at 0.
  const auto isAllowed = [&](int n) { return allowed[static_cast<std::size_t>(n - 1)]; };
  std::array<int, kDrawn> n{};
  Draw out;
  if (distinct) {
    out.attempts = common::drawDistinct(random, n, kLetters,
                                        {.reseed = reseed, .accept = [&](std::span<const int> s) {
                                           return std::ranges::all_of(s, isAllowed);
                                         }});
  } else {
    // One excluded letter discards the whole set, and each try counts as an attempt.
    do {
      ++out.attempts;
      if (reseed) reseed();
      for (int& x : n) x = static_cast<int>(random.wholeNumber(kLetters));
    } while (!std::ranges::all_of(n, isAllowed));
  }
  for (std::size_t i = 0; i < kDrawn; ++i) out.letters[i] = letterOf(n[i]);
  return out;
}

}  // namespace games::words::letters
