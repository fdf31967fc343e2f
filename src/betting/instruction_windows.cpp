// The instruction windows of TOTOCALCIO, TOTOGOL and TOTIP: one rules
// picture and "Nascondi istruzioni" each. Form32 to Form35 describe an
// earlier TOTOGOL tool and are opened by nothing; Form36 explains the five
// filters of the TOTOGOL window.

#include <vector>

#include "betting/betting.h"
#include "betting/pictures.h"
#include "common/instruction_window.h"

namespace betting {

namespace {

// Describes a set of rules windows as plain data and registers each one with the forms registry.
// onBackground fills a complete design whose picture is the window's background; where the picture
// needs a control of its own, inControl takes that design and changes just the picture part.
// windows lists the results, and registerInstructionWindows passes them on one by one, so a new
// window needs just one more entry in the list.
constexpr forms::Colour kPage = 0x00FFFFFF;

// Sets what these windows share: page colour, button size and button font. The six measures are
// all doubles in a row, window place, client size, then button place, so swapped arguments would
// still compile.
common::InstructionWindowDesign onBackground(const char* name, const char* caption, double left, double top,
                                             double width, double height, const char* picture, double buttonLeft,
                                             double buttonTop) {
  common::InstructionWindowDesign w;
  w.name = name;
  w.caption = caption;
  w.left = left;
  w.top = top;
  w.clientWidth = width;
  w.clientHeight = height;
  w.back = kPage;
  w.picture = picture;
  w.pictureAsBackground = true;
  w.buttonLeft = buttonLeft;
  w.buttonTop = buttonTop;
  w.buttonWidth = 6855;
  w.buttonHeight = 495;
  w.buttonFont = forms::font("MS Sans Serif", 18);
  return w;
}

// Works on its own copy of w and keeps the picture's name, window size and button from
// onBackground. The picture's bottom must stay above the button: for Form30 it is 120 + 6015 =
// 6135, and the button starts at 6960.
common::InstructionWindowDesign inControl(common::InstructionWindowDesign w, forms::Kind kind, double left, double top,
                                          double width, double height) {
  w.pictureAsBackground = false;
  w.pictureControl = kind;
  w.pictureLeft = left;
  w.pictureTop = top;
  w.pictureWidth = width;
  w.pictureHeight = height;
  return w;
}

// The unnamed namespace keeps this function private to its source file, so the lottery windows can
// have a function of the same name without a clash at link time.
std::vector<common::InstructionWindowDesign> windows() {
  namespace p = pictures;
  using forms::Kind;
  // A button is 495 high, so its top plus 495 has to fit the client height: for Form3, 5280 + 495
  // = 5775 in a height of 6045.
  return {
      onBackground("Form25", "Istruzioni - TOTOCALCIO - valore squadra", 945, 1035, 10980, 8715,
                   p::kTotocalcioTeamValue, 2160, 8040),
      onBackground("Form26", "Istruzioni - TOTOCALCIO - quantità segni 1, X e 2", 765, 1035, 10980, 8745,
                   p::kTotocalcioSignCounts, 2280, 8040),
      onBackground("Form27", "Istruzioni - TOTOCALCIO - esempio 1", 765, 1200, 10980, 8760, p::kTotocalcioExample1,
                   2280, 8040),
      onBackground("Form28", "Istruzioni - TOTOCALCIO - colonne filtro eempio 2", 585, 1035, 11010, 8730,
                   p::kTotocalcioExample2, 2280, 8040),
      onBackground("Form29", "Istruzioni - TOTOCALCIO - Esempio 3", 945, 1035, 10995, 8730, p::kTotocalcioExample3,
                   2280, 8040),
      inControl(onBackground("Form30", "Istruzioni finali TOTOCALCIO", 4860, 1590, 11220, 8715,
                             p::kTotocalcioButtons, 2400, 6960),
                Kind::Image, 120, 120, 10965, 6015),

      onBackground("Form32", "Istruzioni - TOTOGOL - Valore per pronostico", 765, 1035, 10950, 8715,
                   p::kOldTotogolValues, 2160, 8040),
      onBackground("Form33", "Istruzione - TOTOGOL - Esempio 1", 765, 1200, 10950, 8730, p::kOldTotogolExample1, 2160,
                   8040),
      onBackground("Form34", "Istruzioni - TOTOGOL - esempio 2", 765, 855, 10995, 8715, p::kOldTotogolExample2, 2160,
                   8040),
      onBackground("Form35", "Istruzioni - TOTOGOL - quantità segni", 765, 1200, 11010, 8745,
                   p::kOldTotogolSignCounts, 2040, 8040),
      onBackground("Form36", "Istruzioni - NUOVO TOTOGOL", 1500, 1320, 10980, 8730, p::kTotogol, 2160, 8040),

      inControl(onBackground("Form20", "Istruzioni - TOTIP - esclusioni accoppiate", 585, 1035, 11235, 8715,
                             p::kTotipExclusion, 2160, 8040),
                Kind::PictureBox, 120, 240, 10935, 7215),
      inControl(onBackground("Form21", "istruzioni - TOTIP - Colonna confronto", 585, 1380, 11295, 8700,
                             p::kTotipComparison, 2040, 8040),
                Kind::PictureBox, 120, 120, 11055, 7815),
      onBackground("Form22", "Istruzioni - TOTIP - Quantità singole accoppiate", 405, 1380, 10980, 8715,
                   p::kTotipQuantities, 2400, 7920),
      inControl(onBackground("Form3", "Istruzioni finali - TOTIP - ", 585, 1890, 11175, 6045, p::kTotipButtons, 2280,
                             5280),
                Kind::PictureBox, 120, 120, 10935, 4935),
  };
}

}  // namespace

void registerInstructionWindows(forms::Registry& registry) {
  // The list is built once for this loop and lives until the loop ends, so the reference w stays
  // valid through each call.
  for (const auto& w : windows()) common::registerInstructionWindow(registry, w);
}

}  // namespace betting
