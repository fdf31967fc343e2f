/*
 * Turns the texts of the quiz window into checked numbers and works out the draw, the file names
 * and the awards, keeping no state of its own. The marks belong to the caller, and drawUnmarked is
 * the one function here that changes them. Refusals come back as values, an unaccepted Entry, an
 * empty optional or an AwardProblem, and the wording is left to the caller.
 */
#include "games/quiz/quiz_rules.h"

#include <charconv>
#include <limits>

#include "common/typed_number.h"
#include "forms/text.h"

namespace games::quiz {

Entry readEntry(std::string_view text) {
  Entry e;
  const auto parsed = common::parseTypedInt16(text);
  if (!parsed || parsed.value < 0) return e;
  e.accepted = true;
  e.number = parsed.value;
  if (e.number > kPictures) {
    e.number = kPictures;
    e.capped = true;
  }
  return e;
}

bool allMarked(const Marks& marks) {
  for (int k = 1; k <= kPictures; ++k)
    if (marks[static_cast<std::size_t>(k)] <= 0) return false;
  return true;
}

std::optional<int> drawUnmarked(Marks& marks, const std::function<int()>& draw, const std::function<void(int)>& shown) {
  // With one number left unmarked each attempt still finds it with a chance
  // of 1 in 55, so the loop ends.
  if (allMarked(marks)) return std::nullopt;
  for (;;) {
    const int k = draw();
    if (shown) shown(k);
    // Tested before the marks are indexed: element 0 exists but stands for no picture.
    if (k < 1 || k > kPictures) continue;
    auto& mark = marks[static_cast<std::size_t>(k)];
    if (mark > 0) continue;
    ++mark;
    return k;
  }
}

std::string pictureFileName(int number, int which) {
  return forms::formatInt(number) + kSuffixes[static_cast<std::size_t>(which)] + ".jpg";
}

std::string picturePath(int number, int which) { return kPictureFolder + pictureFileName(number, which); }

std::optional<std::int64_t> readStake(std::string_view caption) {
  std::int64_t v = 0;
  const char* end = caption.data() + caption.size();
  const auto [ptr, ec] = std::from_chars(caption.data(), end, v);
  // from_chars stops at the first character it cannot use, so the test on ptr refuses "12a", where
  // v already holds 12.
  if (ec != std::errc() || ptr != end || caption.empty()) return std::nullopt;
  return v;
}

Award award(std::int64_t stake, std::string_view scoreText) {
  Award a;
  constexpr std::int64_t lo = std::numeric_limits<std::int16_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int16_t>::max();
  if (stake < lo || stake > hi) {
    a.problem = AwardProblem::StakeTooLarge;
    return a;
  }
  const auto score = common::parseTypedInt16(scoreText);
  if (!score) {
    a.problem = AwardProblem::ScoreNotANumber;
    return a;
  }
  // Added in 64 bits, so 32767 + 25 gives 32792 and is refused instead of wrapping.
  const std::int64_t sum = stake + score.value;
  if (sum < lo || sum > hi) {
    a.problem = AwardProblem::SumTooLarge;
    return a;
  }
  a.score = static_cast<std::int16_t>(sum);
  return a;
}

}  // namespace games::quiz
