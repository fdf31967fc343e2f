#pragma once
// The stock tools' windows, registered each by its own file.

#include <string>

#include "common/refusal.h"
#include "forms/form.h"
#include "forms/registry.h"
#include "forms/text.h"
#include "markets/stock/portfolio.h"

namespace markets::stock {

void registerGridWindow(forms::Registry& registry);
void registerCorrectionWindow(forms::Registry& registry);
void registerRankingWindow(forms::Registry& registry);
void registerFtseWindow(forms::Registry& registry);
void registerEntryWindows(forms::Registry& registry);

// The names of the boxes Text1(0)..Text1(29) as the file can keep them, or
// a refusal naming the first that it cannot.
bool readNames(const forms::ArrayRef& boxes, Names& names, common::Refusal& refusal);

// What to write in a box whose code could not be read: a number at all, or
// one that fits 16 bits.
std::string codeHint(forms::NumberError error);

}  // namespace markets::stock
