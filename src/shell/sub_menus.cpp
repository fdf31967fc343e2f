// The four sub-menus: posters that replace the menu by a game, the review
// band, and "Menu" back to the main menu. They hold no data.

#include <string>
#include <vector>

#include "common/handover.h"
#include "common/picture_button.h"
#include "forms/form.h"
#include "forms/run.h"
#include "shell/pictures.h"
#include "shell/shell_windows.h"

namespace shell {

namespace {

// Positions and sizes are in the same units as the client size. Both pointers refer to string
// constants, so a copy of the struct owns nothing.
struct PosterButton {
  double left, top, width, height;
  const char* picture;
  const char* opens;
};

// Holds only what differs between the menus; the hint's top and height and the band's top and size
// are fixed in design().
struct SubMenuDesign {
  const char* name;
  const char* caption;
  double clientWidth, clientHeight;
  // Order matters: design() numbers the images by position, so the first entry becomes Image1
  // whatever it opens.
  std::vector<PosterButton> posters;  // Image1, Image2, ...
  double hintLeft, hintWidth;
  const char* hint;
  double bandLeft;
  double menuLeft, menuTop, menuWidth, menuHeight;
};

// The row is spaced evenly: 240 + 4335 = 4575, and the next poster starts at 4800, a gap of 225.
// Posters, hint and Menu button all end at 13695, leaving 240 of the 13935 client width.
const SubMenuDesign kWords = {
    "Form10", "Menu Parole Numeri Lettere", 13935, 8025,
    {{240, 240, 4335, 5535, pictures::kPosterWords, "Form78"},
     {4800, 240, 4335, 5535, pictures::kPosterNumbers, "Form68"},
     {9360, 240, 4335, 5535, pictures::kPosterLetters, "Form66"}},
    240, 13455, "Clicca su una figura qui sopra per andare al gioco",
    240,
    11040, 6600, 2655, 1095};

const SubMenuDesign kSudoku = {
    "Form11", "MENU SUDOKU", 14280, 7860,
    {{4560, 120, 5175, 5535, pictures::kPosterSudoku, "Form54"}},
    4080, 6015, "Clicca sulla figura qui sopra per andare al gioco",
    480,
    11160, 6600, 2655, 1095};

// The Menu button is short and low here because Form12 puts Command5 above it in the same column:
// 6600 + 495 = 7095, just over this button's top of 7200.
const SubMenuDesign kMemory = {
    "Form12", "Menu Memo-carte", 13965, 7965,
    {{240, 240, 4335, 5535, pictures::kPosterMemo24, "Form2"},
     {4800, 240, 4335, 5535, pictures::kPosterMemo36, "Form6"},
     {9360, 240, 4335, 5535, pictures::kPosterMemo48, "Form4"}},
    240, 13455, "Clicca su una figura qui sopra per andare al gioco",
    240,
    12000, 7200, 1695, 495};

const SubMenuDesign kCardBet = {
    "Form13", "MENU Devuvize re ro!", 14325, 7875,
    {{4800, 120, 4695, 5535, pictures::kPosterCardBet, "Form52"}},
    4080, 6015, "Clicca sulla figura qui sopra per andare al gioco",
    600,
    11160, 6600, 2655, 1095};

class SubMenu : public forms::Form {
 public:
  // The design is kept by reference, so it must outlive the window; the constants above do.
  SubMenu(forms::Run& run, const SubMenuDesign& spec) : Form(run, spec.name), spec_(spec) {}

 protected:
  void design(forms::Design& d) override {
    d.caption(spec_.caption).back(forms::sys::MenuText).client(spec_.clientWidth, spec_.clientHeight);
    int n = 1;
    for (const PosterButton& p : spec_.posters) {
      // The click comes after this loop has ended, so the handler captures the pointer by value,
      // not the loop's variable.
      const char* opens = p.opens;
      common::pictureButton(d.image("Image" + std::to_string(n++)).rect(p.left, p.top, p.width, p.height)
                                .picture(p.picture))
          .onClickDo([this, opens] { common::replace(*this, opens); });
    }
    d.label("Label1").rect(spec_.hintLeft, 5760, spec_.hintWidth, 375).caption(spec_.hint)
        .colours(0x00FFFFFF, 0x00000000).centred().font("Arial", 12, true);
    d.pictureBox("Picture1").rect(spec_.bandLeft, 6480, 7935, 1215).picture(pictures::kReviewBand).noTabStop();
    d.button("Command3").rect(spec_.menuLeft, spec_.menuTop, spec_.menuWidth, spec_.menuHeight).caption("Menu")
        .font("Arial", 14.25, true).tab(0)
        .onClickDo([this] { common::replace(*this, "Form61"); });
    // Runs last, so a derived menu adds its controls after the shared ones, with Menu already
    // holding tab position 0.
    extras(d);
  }

  virtual void extras(forms::Design&) {}

 private:
  const SubMenuDesign& spec_;
};

// The memory-cards menu also opens the printable cards page and the
// memory cards' instructions, staying open itself.
class Form12 final : public SubMenu {
 public:
  explicit Form12(forms::Run& run) : SubMenu(run, kMemory) {}

 protected:
  void extras(forms::Design& d) override {
    // Fits between the review band, which ends at 240 + 7935 = 8175, and the column at 12000: 8640
    // + 3135 = 11775.
    d.button("Command4").rect(8640, 6600, 3135, 1095)
        .caption("Clicca qui per scaricare  le carte-zuzovar da stampare").font("Arial", 12, true).tab(1)
        .onClickDo([this] { run().openWebPage(forms::WebPage::PrintableCards); });
    d.button("Command5").rect(12000, 6600, 1695, 495).caption("Istruzioni").font("Arial", 14.25, true).tab(2)
        .onClickDo([this] { common::openOver(*this, "Form16"); });
  }
};

}  // namespace

void registerSubMenus(forms::Registry& registry) {
  // A plain SubMenu needs a design as well as the run, hence a lambda that supplies it; Form12
  // picks its own. The name repeats the one in the design, so change both together.
  registry.add("Form10", [](forms::Run& run) { return std::make_unique<SubMenu>(run, kWords); });
  registry.add("Form11", [](forms::Run& run) { return std::make_unique<SubMenu>(run, kSudoku); });
  registry.add<Form12>("Form12");
  registry.add("Form13", [](forms::Run& run) { return std::make_unique<SubMenu>(run, kCardBet); });
}

}  // namespace shell
