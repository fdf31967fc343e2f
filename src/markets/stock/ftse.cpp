/*
 * Turns the flat list of numbers in the diary file into day records and back, and scores stored
 * days against the slots being entered. Reading checks each value as it arrives and hands over a
 * table only when the whole file passes. Saving goes through priceBeyondReach, then dayRecord,
 * then ftseLines, none of which touches the table. Forecasts call slotScore over the filled
 * positions and average the price differences of the best matches.
 */
#include "markets/stock/ftse.h"

#include <algorithm>
#include <cstdint>

#include "forms/text.h"

namespace markets::stock {

namespace {

constexpr std::size_t kValues = static_cast<std::size_t>(kPositions) * kFields;

bool sixteenBitField(int f) { return f <= kSlots || f == kFields; }

// Rounds toward minus infinity after the exact division.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  // Division truncates toward zero, so an inexact negative quotient is one too high: -7 / 2 gives
  // -3, corrected to -4.
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

FtseTable emptyFtseTable() { return FtseTable(static_cast<std::size_t>(kPositions) + 1, DayRecord{}); }

Loaded readFtse(const forms::DriveC& drive, FtseTable& into) {
  FtseTable scratch = emptyFtseTable();
  const auto take = [&](std::size_t n, const std::string& value) -> const char* {
    // Values count from 1, fourteen to a day: value 14 is day 1 field 14, value 15 is day 2 field
    // 1.
    const std::size_t d = (n - 1) / kFields + 1;
    const int f = static_cast<int>((n - 1) % kFields) + 1;
    DayRecord& r = scratch[d];
    if (sixteenBitField(f)) {
      const auto v = forms::parseInt16(value);
      if (v.error == forms::NumberError::OutOfRange) return "esce dall'intervallo da -32768 a 32767";
      if (!v) return "non è un numero valido";
      r[static_cast<std::size_t>(f)] = v.value;
      return nullptr;
    }
    const auto v = forms::parseInt32(value);
    if (v.error == forms::NumberError::OutOfRange) return "esce dall'intervallo da -2147483648 a 2147483647";
    if (!v) return "non è un numero valido";
    r[static_cast<std::size_t>(f)] = v.value;
    // The open came first: the price this difference gives back must be one
    // that SALVA could have taken.
    // The fields after it are still 0 here, so only this field's price can
    // be beyond reach.
    static constexpr const char* kBeyond[] = {
        nullptr,
        "sommato all'apertura dà un + alto fuori dall'intervallo da -2147483648 a 2147483647",
        "tolto dall'apertura dà un + basso fuori dall'intervallo da -2147483648 a 2147483647",
        "sommato all'apertura dà una chiusura fuori dall'intervallo da -2147483648 a 2147483647",
    };
    // With an open of 2147483647, a field 11 of 1 gives a high of 2147483648 and picks message 1.
    // Entry 0 is null, which accepts the value.
    return f > 10 ? kBeyond[priceBeyondReach(pricesOf(r))] : nullptr;
  };
  Loaded loaded = loadValues(drive, kFtseFolder, kFtseFile, kValues, forms::Split::Lines, take);
  // A failed read empties the caller's table too, so a caller that must keep its old days reads
  // into a separate one.
  into = loaded.file.state == FileState::Ok ? std::move(scratch) : emptyFtseTable();
  return loaded;
}

forms::SequentialWriter ftseLines(const FtseTable& table, int p, const DayRecord& day) {
  forms::SequentialWriter w;
  w.reserve(kValues);
  for (int d = 1; d <= kPositions; ++d) {
    // Swapping the day in here leaves the table as it was, so the caller can update memory after
    // the write succeeds.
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

int priceBeyondReach(const Prices& p) {
  const auto fits = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  // The differences as the record holds them: high - open, open - low,
  // close - open.
  const std::int64_t prices[3] = {p.high, p.low, p.close};
  const std::int64_t differences[3] = {p.high - p.open, p.open - p.low, p.close - p.open};
  for (int i = 0; i < 3; ++i)
    if (!fits(prices[i]) || !fits(differences[i])) return i + 1;
  // An open out of range by itself has no number of its own and is reported as 1: open 2147483648
  // with the other three at 2147483647.
  return fits(p.open) ? 0 : 1;
}

DayRecord dayRecord(const SlotCodes& slots, const Prices& p, int position) {
  DayRecord r{};
  for (int k = 1; k <= kSlots; ++k) r[static_cast<std::size_t>(k)] = slots[static_cast<std::size_t>(k)];
  r[10] = static_cast<std::int32_t>(p.open);
  r[11] = static_cast<std::int32_t>(p.high - p.open);
  // The low is held as open minus low, the reverse of the other two, so pricesOf must subtract it.
  // Open 100, high 120, low 90, close 105 become 100, 20, 10, 5.
  r[12] = static_cast<std::int32_t>(p.open - p.low);
  r[13] = static_cast<std::int32_t>(p.close - p.open);
  r[14] = position;
  return r;
}

Prices pricesOf(const DayRecord& r) {
  // The 64-bit open makes the sums below 64-bit, so readFtse can test a price beyond 32 bits.
  const std::int64_t open = r[10];
  return {open, open + r[11], open - r[12], open + r[13]};
}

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
      // The run stops at the first mismatch. If only slots 1, 2, 4 and 9 agree, AllSlots gives 4,
      // OpeningSlots 2 and ClosingSlots 1.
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
    // Equality lets later days win ties, and lets day 1 set bestDay even with a score of 0.
    if (s >= out.best) {
      out.best = s;
      out.bestDay = d;
    }
  }
  std::array<std::int64_t, 3> sums{};
  for (int d = 1; d <= n; ++d) {
    const DayRecord& r = table[static_cast<std::size_t>(d)];
    // The best score is known only after the first pass, hence a second one. At least bestDay
    // matches, so the division below never meets zero days.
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
