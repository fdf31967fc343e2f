/*
 * Draws by rejection: drawDistinct fills the whole span from the generator, keeps it only if
 * allDiffer and then the caller's test agree, and otherwise overwrites every place on the next
 * attempt.
 */
#include "common/distinct_draw.h"

#include <bitset>
#include <stdexcept>
#include <string>

namespace common {

bool allDiffer(std::span<const int> numbers) {
  // The extra slot lets a number index its own bit, so 90 fits without an offset.
  std::bitset<kMaxDistinctRange + 1> seen;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (n >= 0 && n <= kMaxDistinctRange) {
      const auto at = static_cast<std::size_t>(n);
      if (seen[at]) return false;
      seen[at] = true;
      continue;
    }
    // Outside the table: compare with the places after it.
    for (std::size_t j = i + 1; j < numbers.size(); ++j)
      if (numbers[j] == n) return false;
  }
  return true;
}

long long drawDistinct(forms::Random& random, std::span<int> out, int range, const DistinctDrawOptions& options) {
  // A set as large as the range is let through, and an empty one passes allDiffer on the first
  // attempt.
  if (range < 1 || range > kMaxDistinctRange || out.size() > static_cast<std::size_t>(range))
    throw std::invalid_argument("drawDistinct: " + std::to_string(out.size()) + " different numbers of 1.." +
                                std::to_string(range));
  for (long long attempt = 1; options.maxAttempts == 0 || attempt <= options.maxAttempts; ++attempt) {
    if (options.reseed) options.reseed();
    for (int& n : out) n = static_cast<int>(random.wholeNumber(range));
    if (allDiffer(out) && (!options.accept || options.accept(out))) return attempt;
  }
  return 0;
}

}  // namespace common
