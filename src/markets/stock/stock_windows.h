#pragma once
// The stock tools' windows, registered each by its own file.

#include <string>

#include "common/refusal.h"
#include "forms/form.h"
#include "forms/registry.h"
#include "forms/run.h"
#include "forms/text.h"
#include "markets/stock/portfolio.h"

namespace markets::stock {

void registerGridWindow(forms::Registry& registry);
void registerCorrectionWindow(forms::Registry& registry);
void registerRankingWindow(forms::Registry& registry);
void registerFtseWindow(forms::Registry& registry);
void registerEntryWindows(forms::Registry& registry);

inline constexpr forms::Colour kBlack = 0x00000000;
inline constexpr forms::Colour kWhite = 0x00FFFFFF;
inline constexpr forms::Colour kLightYellow = 0x0080FFFF;
inline constexpr forms::Colour kMessageRed = 0x000000C0;  // the ground of a window's notice

// The file of the current mode into StockGrid, StockNames and the name
// boxes Text1(0)..Text1(29); a file that cannot be used leaves them empty.
Loaded loadPortfolio(forms::Run& run, const forms::ArrayRef& nameBoxes);

enum class PortfolioSave { Refused, Saved, SavedWithNotice };

// Writes grid and the names of the boxes to the file the window read, then
// takes grid into StockGrid. Refused, with the refusal shown and nothing
// changed, when a name cannot be kept or the file cannot be written; a
// save done with something more to say shows it too. brief: the window
// has room for a few words only.
PortfolioSave savePortfolio(forms::Run& run, const Grid& grid, const forms::ArrayRef& nameBoxes, DataFile& file,
                            common::Refusal& refusal, bool brief);

// What to write in a box whose code could not be read: a number at all, or
// one that fits 16 bits.
std::string codeHint(forms::NumberError error);

}  // namespace markets::stock
