#include "markets/stock/ftse.h"

#include <algorithm>

#include "forms/text.h"

namespace markets::stock {

namespace {

constexpr std::size_t kValues = static_cast<std::size_t>(kPositions) * kFields;

bool sixteenBitField(int f) { return f <= kSlots || f == kFields; }

// Rounds toward minus infinity after the exact division.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

FtseTable emptyFtseTable() { return FtseTable(static_cast<std::size_t>(kPositions) + 1, DayRecord{}); }

Loaded readFtse(const forms::DriveC& drive, FtseTable& into) {
  FtseTable scratch = emptyFtseTable();
  const auto take = [&](const std::vector<std::string>& values) -> std::size_t {
    for (std::size_t i = 0; i < kValues; ++i) {
      const auto d = i / kFields + 1;
      const int f = static_cast<int>(i % kFields) + 1;
      std::int32_t v = 0;
      if (sixteenBitField(f)) {
        const auto n = forms::parseInt16(values[i]);
        if (!n) return i + 1;
        v = n.value;
      } else {
        const auto n = forms::parseInt32(values[i]);
        if (!n) return i + 1;
        v = n.value;
      }
      scratch[d][static_cast<std::size_t>(f)] = v;
    }
    return 0;
  };
  const Loaded loaded = loadValues(drive, kFtseFile, kValues, take);
  into = loaded.state == FileState::Ok ? std::move(scratch) : emptyFtseTable();
  return loaded;
}

forms::SequentialWriter ftseLines(const FtseTable& table, int p, const DayRecord& day) {
  forms::SequentialWriter w;
  w.reserve(kValues);
  for (int d = 1; d <= kPositions; ++d) {
    const DayRecord& r = d == p ? day : table[static_cast<std::size_t>(d)];
    for (int f = 1; f <= kFields; ++f) w.number(r[static_cast<std::size_t>(f)]);
  }
  return w;
}

int storedDays(const FtseTable& table) {
  int n = 0;
  for (int d = 1; d <= kPositions; ++d) n += table[static_cast<std::size_t>(d)][kFields] > 0 ? 1 : 0;
  return n;
}

DayRecord dayRecord(const SlotCodes& slots, const Prices& p, int position) {
  DayRecord r{};
  for (int k = 1; k <= kSlots; ++k) r[static_cast<std::size_t>(k)] = slots[static_cast<std::size_t>(k)];
  r[10] = p.open;
  r[11] = p.high - p.open;
  r[12] = p.open - p.low;
  r[13] = p.close - p.open;
  r[14] = position;
  return r;
}

Prices pricesOf(const DayRecord& r) { return {r[10], r[11] + r[10], r[10] - r[12], r[13] + r[10]}; }

int slotScore(Forecast kind, const SlotCodes& current, const DayRecord& day) {
  const auto same = [&](int k) {
    return current[static_cast<std::size_t>(k)] == day[static_cast<std::size_t>(k)];
  };
  int score = 0;
  switch (kind) {
    case Forecast::AllSlots:
      for (int k = 1; k <= kSlots; ++k) score += same(k) ? 1 : 0;
      break;
    case Forecast::OpeningSlots:
      for (int k = 1; k <= kSlots && same(k); ++k) ++score;
      break;
    case Forecast::ClosingSlots:
      for (int k = kSlots; k >= 1 && same(k); --k) ++score;
      break;
  }
  return score;
}

std::optional<ForecastResult> forecast(Forecast kind, const FtseTable& table, int n, const SlotCodes& current) {
  n = std::min(n, kPositions);
  if (n <= 0) return std::nullopt;
  ForecastResult out;
  for (int d = 1; d <= n; ++d) {
    const int s = slotScore(kind, current, table[static_cast<std::size_t>(d)]);
    if (s >= out.best) {
      out.best = s;
      out.bestDay = d;
    }
  }
  std::array<std::int64_t, 3> sums{};
  for (int d = 1; d <= n; ++d) {
    const DayRecord& r = table[static_cast<std::size_t>(d)];
    if (slotScore(kind, current, r) != out.best) continue;
    for (std::size_t i = 0; i < 3; ++i) sums[i] += r[11 + i];
    ++out.days;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    out.average[i] = floorDiv(sums[i], out.days);
    out.last[i] = table[static_cast<std::size_t>(out.bestDay)][11 + i];
  }
  return out;
}

}  // namespace markets::stock
