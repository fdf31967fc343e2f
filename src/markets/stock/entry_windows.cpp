// The two entry screens of the stock tools and their instruction windows.
// The entry screens ask for nothing: a reminder picture and two buttons.

#include <functional>
#include <string>

#include "common/handover.h"
#include "common/instruction_window.h"
#include "common/portfolio_mode.h"
#include "forms/form.h"
#include "forms/run.h"
#include "markets/stock/pictures.h"
#include "markets/stock/stock_windows.h"

namespace markets::stock {

namespace {

// What differs between the two entry screens. The entries below fill it by position, so the order
// of the fields matters: two swapped numbers would still compile and only move things on the
// screen. The texts are held as plain pointers and must last as long as the registry may create
// windows; string literals do.
struct EntryScreen {
  const char* name;
  const char* caption;
  // The size of the client area, then the position of the window.
  double width, height, left, top;
  forms::Colour back;
  // The height is missing because design() gives both pictures the same 5415.
  double pictureLeft, pictureTop, pictureWidth;
  const char* picture;
  // Both buttons share one left edge and differ only in their top.
  double buttonLeft, continueTop, backTop;
  // Receives the window whose button was clicked, since no window exists yet when the screen is
  // registered.
  std::function<void(forms::Form&)> onContinue;
};

// One class serves both entry screens: design() lays out what the spec says, and "CONTINUA" hands
// over to the spec's onContinue.
class EntryWindow final : public forms::Form {
 public:
  // The base class is initialised before spec_, so it reads the name before spec is moved from.
  EntryWindow(forms::Run& run, EntryScreen spec) : Form(run, spec.name), spec_(std::move(spec)) {}

 protected:
  void design(forms::Design& d) override {
    d.caption(spec_.caption).client(spec_.width, spec_.height).position(spec_.left, spec_.top).back(spec_.back);
    // The picture is only to be looked at, so the Tab key passes it by.
    d.pictureBox("Picture1").rect(spec_.pictureLeft, spec_.pictureTop, spec_.pictureWidth, 5415)
        .picture(spec_.picture).noTabStop();
    // onContinue may unload this very window, so the handler does nothing after the call.
    d.button("Command2").rect(spec_.buttonLeft, spec_.continueTop, 6375, 975).caption("CONTINUA")
        .font("MS Sans Serif", 18).onClickDo([this] { spec_.onContinue(*this); });
    d.button("Command3").rect(spec_.buttonLeft, spec_.backTop, 6375, 615).caption("Torna al menu iniziale")
        .font("MS Sans Serif", 13.5).onClickDo([this] { common::replace(*this, "Form61"); });
  }

 private:
  // The window's own copy, which the click handler reads for as long as the window lives.
  EntryScreen spec_;
};

void registerEntry(forms::Registry& registry, const EntryScreen& spec) {
  // The factory keeps the spec by value. The specs passed in are temporaries that end with the
  // registration call, so a reference would dangle by the time a window is created. Each new
  // window then gets a copy of its own.
  registry.add(spec.name, [spec](forms::Run& run) { return std::make_unique<EntryWindow>(run, spec); });
}

}  // namespace

void registerEntryWindows(forms::Registry& registry) {
  // By position: client area 12525 x 9450, window at 405, 1035, picture at 1800, 360 with width
  // 9015, buttons at left 3120 with tops 7080 and 8280. The picture ends at 360 + 5415 = 5775,
  // clear of the first button, which itself ends at 7080 + 975 = 8055, above the second.
  registerEntry(registry, {"Form60", "LOGIN BORSA Valori", 12525, 9450, 405, 1035, 0x00000000, 1800, 360, 9015,
                           kStockReminderPicture, 3120, 7080, 8280, [](forms::Form& self) {
                             // The mode must be set before the grid loads, because the grid
                             // chooses its file by it.
                             common::portfolioMode(self.run()) = 2;
                             // A grid still loaded holds another data set: it loads
                             // and reads the file of the new mode.
                             forms::Form& grid = self.run().form("Form39");
                             // Show alone would bring back a loaded grid with the data it already
                             // has; unloading it first forces a fresh load.
                             if (grid.isLoaded()) grid.Unload();
                             grid.Show();
                             // Comes last, once the grid is on show, because self is the window
                             // whose click is being handled.
                             self.Unload();
                           }});
  // This screen sets no mode and does not unload itself; openAndHide() does the whole handover to
  // Form72.
  registerEntry(registry, {"Form73", "Login FTSE Mib", 11820, 8625, 585, 855, forms::sys::ActiveBorder, 1320, 240, 9135,
                           kFtseReminderPicture, 2760, 6480, 7680,
                           [](forms::Form& self) { common::openAndHide(self, "Form72"); }});

  using common::InstructionWindowDesign;
  // Shared by the entries below, so a change here reaches several windows at once. Form62 brings
  // its own button font and Form74 its own background.
  const forms::Font big = forms::font("MS Sans Serif", 13.5);
  const forms::Font bold12 = forms::font("MS Sans Serif", 12, true);
  const forms::Colour face = forms::sys::ButtonFace;
  // Fields an entry leaves out take the defaults of InstructionWindowDesign: Form44, for one,
  // gives no button caption. The named fields must keep the order in which the struct declares
  // them, or the code does not compile.
  const InstructionWindowDesign windows[] = {
      {.name = "Form44", .caption = "Istruzioni ", .clientWidth = 11190, .clientHeight = 8760, .back = face,
       .left = 405, .top = 1035, .picture = kGridRulesPicture, .pictureAsBackground = false, .pictureWidth = 10950,
       .pictureHeight = 7860, .buttonLeft = 3000, .buttonTop = 8160, .buttonFont = big},
      {.name = "Form45", .caption = "Istruzioni zona calcoli", .clientWidth = 11190, .clientHeight = 8700,
       .back = face, .left = 585, .top = 855, .picture = kRankingRulesPicture, .pictureAsBackground = false,
       .pictureWidth = 10950, .pictureHeight = 7860, .buttonLeft = 3240, .buttonTop = 8040, .buttonFont = big},
      {.name = "Form46", .caption = "Istruzioni correzione", .clientWidth = 10980, .clientHeight = 8715, .back = face,
       .left = 585, .top = 855, .picture = kCorrectionRulesPicture, .buttonLeft = 3120, .buttonTop = 8040,
       .buttonFont = big},
      {.name = "Form47", .caption = "Consigli pratici", .clientWidth = 11040, .clientHeight = 8730, .back = face,
       .left = 765, .top = 1035, .picture = kStrategiesPicture, .pictureAsBackground = false, .pictureWidth = 10785,
       .pictureHeight = 7875, .buttonCaption = "Nascondi schermata", .buttonLeft = 3120, .buttonTop = 8160,
       .buttonFont = big},
      {.name = "Form62", .caption = "Come si gioca a \"Indovina\"", .clientWidth = 14055, .clientHeight = 6510,
       .back = face, .left = 585, .top = 1200, .picture = kGuessRulesPicture, .pictureAsBackground = false,
       .pictureLeft = 120, .pictureTop = 360, .pictureWidth = 13815, .pictureHeight = 4815,
       .pictureControl = forms::Kind::PictureBox, .buttonLeft = 4320, .buttonTop = 5640, .buttonWidth = 5655,
       .buttonHeight = 615, .buttonFont = forms::font("MS Sans Serif", 18)},
      {.name = "Form74", .caption = "Istruzioni Zona Studio", .clientWidth = 16125, .clientHeight = 11685,
       .back = forms::sys::ActiveBorder, .left = 585, .top = 1035, .picture = kFtseStudyPicture,
       .pictureAsBackground = false, .pictureLeft = 0, .pictureTop = 120, .pictureWidth = 16095,
       .pictureHeight = 10935, .pictureControl = forms::Kind::PictureBox, .buttonLeft = 6000, .buttonTop = 11160,
       .buttonWidth = 4095, .buttonHeight = 375, .buttonFont = bold12},
      {.name = "Form75", .caption = "Presentazione FTSEMib", .clientWidth = 12870, .clientHeight = 7515, .back = face,
       .left = 585, .top = 1200, .picture = kFtseIntroPicture, .pictureAsBackground = false, .pictureWidth = 12615,
       .pictureHeight = 6375, .pictureControl = forms::Kind::PictureBox, .buttonCaption = "Nascondi  presentazione",
       .buttonLeft = 4560, .buttonTop = 6720, .buttonWidth = 3495, .buttonHeight = 375, .buttonFont = bold12},
      {.name = "Form76", .caption = "Istruzioni zona Previsione", .clientWidth = 12885, .clientHeight = 8565,
       .back = face, .left = 585, .top = 1035, .picture = kFtseForecastPicture, .pictureAsBackground = false,
       .pictureWidth = 12615, .pictureHeight = 7455, .pictureControl = forms::Kind::PictureBox,
       .buttonCaption = "Nascondi Istruzioni", .buttonLeft = 4200, .buttonTop = 7800, .buttonFont = bold12},
      {.name = "Form77", .caption = "Istruzioni per correggere", .clientWidth = 7755, .clientHeight = 4965,
       .back = face, .left = 945, .top = 1725, .picture = kFtseCorrectionPicture, .pictureAsBackground = false,
       .pictureWidth = 7455, .pictureHeight = 3855, .pictureControl = forms::Kind::PictureBox,
       .buttonCaption = "Nascondi Istruzioni", .buttonLeft = 1680, .buttonTop = 4200, .buttonWidth = 4575,
       .buttonFont = bold12},
  };
  // A new instruction window needs only another entry in the array; this loop registers it with
  // the rest.
  for (const InstructionWindowDesign& w : windows) common::registerInstructionWindow(registry, w);
}

}  // namespace markets::stock
