#pragma once
// The province quiz's rules: what the entry box asks for, the random draw of
// an unseen picture number, the six file names of a number, the points at
// stake and the awards. No window here.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace games::quiz {

inline constexpr int kPictures = 55;
inline constexpr int kStartingStake = 25;
inline constexpr const char* kPictureFolder = "c:\\quendriale\\Tarmisa\\";

using Marks = std::array<std::int16_t, kPictures + 1>;

// The entry box: 0 draws at random, 1..55 picks that number, anything above
// 55 picks 55. Empty, letters, negative numbers and numbers beyond 16 bits
// are refused.
struct Entry {
  bool accepted = false;
  int number = 0;
  bool capped = false;  // above 55, taken as 55
};
Entry readEntry(std::string_view text);

bool allMarked(const Marks& marks);

// Draws until a number without a mark comes up, marks it and returns it;
// none, and no draw, when every number is marked. draw gives one attempt
// (1..55, the generator reseeded before it); shown sees every attempt.
std::optional<int> drawUnmarked(Marks& marks, const std::function<int()>& draw,
                                const std::function<void(int)>& shown = {});

// The six files of a picture number, in loading order: the main card, then
// the side pictures "c", "i", "p", "m" and "x".
inline constexpr std::array<const char*, 6> kSuffixes = {"", "c", "i", "p", "m", "x"};
std::string pictureFileName(int number, int which);  // "12c.jpg"
std::string picturePath(int number, int which);      // "c:\quendriale\Tarmisa\12c.jpg"

// The points at stake as the window writes them; none for any other text.
std::optional<std::int64_t> readStake(std::string_view caption);

enum class AwardProblem { None, StakeTooLarge, ScoreNotANumber, SumTooLarge };
struct Award {
  AwardProblem problem = AwardProblem::None;
  std::int16_t score = 0;  // the new score when accepted
};
// The stake added to a score box's text; both and the sum must be 16-bit.
Award award(std::int64_t stake, std::string_view scoreText);

}  // namespace games::quiz
