#pragma once
// The FTSE MIB diary: up to 5000 trading days of nine hourly slot codes and
// the next day's prices, its file, and the three forecasts that look up the
// stored days whose slots match the day being entered.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "forms/drive_c.h"
#include "markets/stock/data_file.h"

namespace markets::stock {

inline constexpr int kPositions = 5000;
inline constexpr int kFields = 14;
inline constexpr int kSlots = 9;
inline constexpr const char* kFtseFolder = "c:\\Quendri";
inline constexpr const char* kFtseFile = "c:\\Quendri\\Ftse.dat";


// Fields 1..14 (entry 0 unused): slot codes 1..9, open, high - open,
// open - low, close - open, the position's own number (0: no day).
using DayRecord = std::array<std::int32_t, kFields + 1>;
// Positions 0..5000; position 0 is never stored.
using FtseTable = std::vector<DayRecord>;
// Slot codes 1..9 of one day (entry 0 unused).
using SlotCodes = std::array<std::int16_t, kSlots + 1>;

FtseTable emptyFtseTable();

// The whole file into scratch; on any fault the table stays empty. A line
// holds one value; slot codes and day numbers fit 16 bits, the open and the
// differences 32, and so does every price they give back: what SALVA can
// write is what reads.
Loaded readFtse(const forms::DriveC& drive, FtseTable& into);

// The 70000 lines of the file, with day replacing position p.
forms::SequentialWriter ftseLines(const FtseTable& table, int p, const DayRecord& day);

// Positions whose day number is above 0.
int storedDays(const FtseTable& table);

// Any whole price of 32 bits (an index passes 32767), held wider so that
// the sums of a record never overflow.
struct Prices {
  std::int64_t open, high, low, close;
};
// The first of high, low and close (1, 2, 3) that does not fit 32 bits, or
// whose difference from the open does not; 0 when a record can hold them.
int priceBeyondReach(const Prices& prices);
// For prices that priceBeyondReach accepts.
DayRecord dayRecord(const SlotCodes& slots, const Prices& prices, int position);
Prices pricesOf(const DayRecord& day);

enum class Forecast { AllSlots, OpeningSlots, ClosingSlots };

int slotScore(Forecast kind, const SlotCodes& current, const DayRecord& day);

struct ForecastResult {
  int best = 0;     // 0..9 agreeing slots
  int bestDay = 0;  // the latest position with the best score
  std::int64_t days = 0;  // how many have it
  std::array<std::int64_t, 3> average{};  // floor means of fields 11, 12, 13
  std::array<std::int32_t, 3> last{};     // fields 11, 12, 13 of the best day
};

// Over positions 1..n; nothing when n is 0 (no day to average).
std::optional<ForecastResult> forecast(Forecast kind, const FtseTable& table, int n, const SlotCodes& current);

constexpr int barWidth(int best) { return 135 + 213 * best; }
constexpr int barPercent(int best) { return best * 100 / kSlots; }

}  // namespace markets::stock
