#pragma once
// The windows of the stock pattern tools: the stock grid with its correction and ranking windows, the FTSE MIB diary and their entry screens.

#include "forms/registry.h"

namespace markets::stock {

void registerWindows(forms::Registry& registry);

}  // namespace markets::stock
