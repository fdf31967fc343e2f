#pragma once
// Toggle cells: small bordered labels laid out as a grid, each bound to one
// stored 16-bit value, that a click switches between 0 and the cell's on
// value, recolouring the cell to show which. A generator later reads the
// table as a filter. The binding of every cell is fixed: the window binds
// one member function in a loop over its binding table, never one handler
// per cell.
//
//   for (const Cell& c : kCells)
//     d.label("Label" + std::to_string(c.label)).rect(...).caption(c.caption).border()
//         .onClickDo([this, c] {
//           common::toggleCell(control("Label" + std::to_string(c.label)),
//                              vars().FilterColumn1[c.sign][c.match], 1, kGreenGrey);
//         });
//
// Two variants serve other tools: the colour-only cell keeps its state in its
// own background (the consumer reads the colour), and the caption switch
// steps a counter through 1..n and shows the word for it.

#include <cstdint>
#include <span>
#include <string>

#include "forms/colour.h"
#include "forms/control.h"

namespace common {

struct ToggleColours {
  forms::Colour on;   // a marked cell
  forms::Colour off;  // a cell unmarked again (the design colour may be neither)
};

enum class ToggleResult { Marked, Unmarked, Ignored };

// An element holding 0 takes the on value and the cell the on colour; one
// holding the on value goes back to 0 and the cell to the off colour; any
// other value is not the cells' own and is left alone.
ToggleResult toggleCell(forms::Control& cell, std::int16_t& element, std::int16_t onValue, ToggleColours colours);

// Shows a marked element in the on colour; an unmarked cell keeps what it
// shows. For a window loaded again over a table that kept its marks.
void paintCell(forms::Control& cell, std::int16_t element, std::int16_t onValue, ToggleColours colours);

// Colour-only variant: a cell showing one of the two colours swaps to the
// other; a cell of any other colour ignores the click. Returns whether it swapped.
bool toggleColourCell(forms::Control& cell, forms::Colour first, forms::Colour second);

// Caption switch: the counter steps 1, 2, .., n and back to 1 (a counter
// not yet clicked, 0, steps to 1) and the caption shows words[counter - 1].
// A counter that no click wrote (below 0) steps without a caption change.
void advanceCaptionCell(forms::Control& cell, std::int16_t& counter, std::span<const std::string> words);

}  // namespace common
