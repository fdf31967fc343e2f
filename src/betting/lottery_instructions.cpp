// The instruction windows of the lottery tools. Form8 and Form9 explain
// LOTTO's filters; Form14, Form15, Form18, Form19 and Form23 explain tools
// this program does not have and are opened by nothing; Form64 explains the
// WIN FOR LIFE chart, Form65 its generator and Form59 CARPE DIEM.

#include <vector>

#include "betting/betting.h"
#include "betting/pictures.h"
#include "common/instruction_window.h"

namespace betting {

namespace {

// Holds the rules windows of the lottery tools as a table of designs and registers each of them.
// Unlike a set of windows with one common button, these differ in button size, font, background
// and picture place, so each entry spells out its own values by field name. windows builds the
// table, and registerLotteryInstructionWindows walks through it once and hands each entry to the
// shared registration function.
constexpr forms::Colour kMenuText = 0x80000007;
// The high bit marks an index into the Windows system colours and not an RGB value, so the shade
// depends on the user's colour scheme. Here it serves as the background of Form14.
constexpr forms::Colour kWindowFrame = 0x80000006;
namespace plain = forms::plain;

// Builds a new vector on each call, so a caller should take it once and loop over it, as the
// registration below does.
std::vector<common::InstructionWindowDesign> windows() {
  namespace p = pictures;
  using forms::Kind;
  // Both fonts are made once and copied into the entries, so a change here reaches each button
  // that uses them. The name f13 stands for 13.5 points.
  const forms::Font f13 = forms::font("MS Sans Serif", 13.5);
  const forms::Font f18 = forms::font("MS Sans Serif", 18);
  // Designated initialisers must keep the order in which the struct declares its fields, or the
  // entry does not compile. Fields left out take the struct's own defaults: Form9, Form18 and
  // Form19 give no picture rectangle or control. Where a picture has its own control, the button
  // stands beside or below it: in Form15 the picture ends at 120 + 4935 = 5055 and the button
  // starts at 5160, while in Form14 the picture ends at 11175 across and the button starts at
  // 11280.
  return {
      {.name = "Form8", .caption = "Istruzioni LOTTO - Decine e cadenze", .clientWidth = 13905,
       .clientHeight = 7920, .back = kMenuText, .left = 120, .top = 450, .picture = p::kLottoDecades,
       .pictureAsBackground = false, .pictureLeft = 120, .pictureTop = 0, .pictureWidth = 11175,
       .pictureHeight = 7935, .pictureControl = Kind::PictureBox, .buttonLeft = 11400, .buttonTop = 6960,
       .buttonWidth = 2415, .buttonHeight = 855, .buttonFont = f13},
      {.name = "Form9", .caption = "Istruzioni LOTTO - Presenza 16 numeri", .clientWidth = 13905,
       .clientHeight = 7845, .back = kMenuText, .left = 120, .top = 450, .picture = p::kLottoPresence,
       .buttonLeft = 11160, .buttonTop = 6960, .buttonWidth = 2655, .buttonHeight = 855, .buttonFont = f13},
      {.name = "Form14", .caption = "Istruzioni LOTTO - 10 ruote - Prenza 10 numeri", .clientWidth = 14130,
       .clientHeight = 8040, .back = kWindowFrame, .left = 120, .top = 450, .picture = p::kLottoTenWheels,
       .pictureAsBackground = false, .pictureLeft = 120, .pictureTop = 120, .pictureWidth = 11055,
       .pictureHeight = 7830, .pictureControl = Kind::Image, .buttonLeft = 11280, .buttonTop = 7440,
       .buttonWidth = 2775, .buttonHeight = 495, .buttonFont = f13},
      {.name = "Form15", .caption = "Istruzioni - LOTTO - 11 ruote", .clientWidth = 11700, .clientHeight = 5910,
       .back = kMenuText, .left = 150, .top = 450, .picture = p::kLottoElevenWheels, .pictureAsBackground = false,
       .pictureLeft = 120, .pictureTop = 120, .pictureWidth = 11415, .pictureHeight = 4935,
       .pictureControl = Kind::PictureBox, .buttonLeft = 120, .buttonTop = 5160, .buttonWidth = 6855,
       .buttonHeight = 495, .buttonFont = f18},
      {.name = "Form18", .caption = "Istruzioni - SUPERENALOTTO - Filtri per colonna", .clientWidth = 13275,
       .clientHeight = 7785, .back = kMenuText, .left = 60, .top = 345, .picture = p::kSuperenalottoFilters,
       .buttonLeft = 120, .buttonTop = 7200, .buttonWidth = 3375, .buttonHeight = 495, .buttonFont = f13},
      {.name = "Form19", .caption = "Istruzioni Superenalotto", .clientWidth = 14145, .clientHeight = 7800,
       .back = kMenuText, .left = 285, .top = 630, .picture = p::kSuperenalottoButtons, .buttonLeft = 120,
       .buttonTop = 7200, .buttonWidth = 3735, .buttonHeight = 495, .buttonFont = f18},
      {.name = "Form23", .caption = "Istruzioni - TRIS -", .clientWidth = 13665, .clientHeight = 8085,
       .back = kMenuText, .left = 105, .top = 360, .picture = p::kTris, .pictureAsBackground = false,
       .pictureLeft = 120, .pictureTop = 120, .pictureWidth = 11055, .pictureHeight = 7935,
       .pictureControl = Kind::PictureBox, .buttonLeft = 11280, .buttonTop = 6960, .buttonWidth = 2415,
       .buttonHeight = 975, .buttonFont = f13},
      {.name = "Form64", .caption = "Win for life. Istruzioni.", .clientWidth = 9945, .clientHeight = 7905,
       .back = kMenuText, .left = 105, .top = 390, .picture = p::kWinForLifeChart, .pictureAsBackground = false,
       .pictureLeft = 120, .pictureTop = 120, .pictureWidth = 9675, .pictureHeight = 7245,
       .pictureControl = Kind::PictureBox, .buttonLeft = 120, .buttonTop = 7440, .buttonWidth = 5415,
       .buttonHeight = 375, .buttonFont = f13},
      {.name = "Form65", .caption = "Istruzioni - WIN FOR LIFE - Gruppi di numeri", .clientWidth = 9945,
       .clientHeight = 7905, .back = plain::Orange, .left = 105, .top = 390, .picture = p::kWinForLifeGroups,
       .pictureAsBackground = false, .pictureLeft = 120, .pictureTop = 120, .pictureWidth = 9675,
       .pictureHeight = 7245, .pictureControl = Kind::PictureBox, .buttonLeft = 120, .buttonTop = 7440,
       .buttonWidth = 5415, .buttonHeight = 375, .buttonFont = f13},
      {.name = "Form59", .caption = "Istruzioni - \"CARPE DIEM\"", .clientWidth = 9945, .clientHeight = 7905,
       .back = plain::DarkGreen, .left = 105, .top = 390, .picture = p::kCarpeDiem, .pictureAsBackground = false,
       .pictureLeft = 120, .pictureTop = 120, .pictureWidth = 9675, .pictureHeight = 7245,
       .pictureControl = Kind::PictureBox, .buttonLeft = 120, .buttonTop = 7440, .buttonWidth = 5415,
       .buttonHeight = 375, .buttonFont = f13},
  };
}

}  // namespace

// Form names are the keys by which other windows open these, as CARPE DIEM does with "Form59", so
// a name changed in the table must change at its callers too.
void registerLotteryInstructionWindows(forms::Registry& registry) {
  for (const auto& w : windows()) common::registerInstructionWindow(registry, w);
}

}  // namespace betting
