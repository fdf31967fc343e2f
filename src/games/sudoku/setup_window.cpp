// Form54, "Sudoku": how many players and their names, then the generator.
// The count and names are stored and read by nothing else.

#include <string>

#include "common/handover.h"
#include "forms/form.h"
#include "forms/run.h"
#include "games/sudoku/pictures.h"
#include "games/sudoku/sudoku_vars.h"
#include "games/sudoku/sudoku_windows.h"

namespace games::sudoku {

namespace {

namespace plain = forms::plain;
constexpr int kMaxPlayers = 9;

// The count button for k players is Command(k + 1), captioned k.
std::string countButton(int k) { return "Command" + std::to_string(k + 1); }

class Form54 final : public forms::Form {
 public:
  explicit Form54(forms::Run& run) : Form(run, "Form54") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("Sudoku").client(13935, 8145).back(plain::DarkGrey);
    d.image("Image1").rect(0, 0, 13935, 5055).picture(kSetupBanner).stretch().border();
    // Tab order runs downward: name boxes 9..0, count buttons 9..1, then the
    // names button and "Menu ".
    d.textBox("Text1", 0).rect(120, 5280, 3255, 495).text("QUANTI GIOCATORI?").noBorder()
        .colours(plain::White, plain::DarkGrey).font("Arial", 14.25, true).centred().tab(kMaxPlayers);
    for (int k = 1; k <= kMaxPlayers; ++k)
      d.button(countButton(k)).rect(3840 + 1080 * (k - 1), 5160, 735, 495).caption(std::to_string(k))
          .font("Arial", 11.25, true).tab(kMaxPlayers + 1 + (kMaxPlayers - k))
          .onClickDo([this, k] { choose(k); });
    // Numbered down each column: box n in column (n - 1) div 3, row (n - 1) mod 3.
    constexpr double kLefts[] = {240, 3360, 6360};
    for (int n = 1; n <= kMaxPlayers; ++n)
      d.textBox("Text1", n).rect(kLefts[(n - 1) / 3], 5880 + 720 * ((n - 1) % 3), 2535, 615)
          .font("Arial", 18, true).centred().hidden().tab(kMaxPlayers - n);
    d.button("Command1").rect(10320, 5880, 2895, 1095).caption("Digita i nomi dei giocatori e poi premi qui")
        .font("Arial", 14.25).hidden().tab(2 * kMaxPlayers + 1).onClickDo([this] { storeNames(); });
    d.button("Command11").rect(10320, 7560, 2895, 375).caption("Menu ").font("Arial", 12, true)
        .tab(2 * kMaxPlayers + 2).onClickDo([this] { common::replaceUnloadingFirst(*this, "Form11"); });
  }

 private:
  SudokuVars& vars() { return run().vars<SudokuVars>(); }

  void choose(int k) {
    vars().PlayerCount = static_cast<std::int16_t>(k);
    for (int n = 1; n <= k; ++n) Text1(n).setVisible(true);
    control("Command1").setVisible(true);
    Text1(0).setVisible(false);
    for (int b = 1; b <= kMaxPlayers; ++b) control(countButton(b)).setVisible(false);
  }

  void storeNames() {
    SudokuVars& v = vars();
    for (std::size_t i = 1; i <= 10; ++i) v.PlayerNames[i].clear();
    // The count comes from a count button, so it names boxes 1..9 only.
    for (int i = 1; i <= v.PlayerCount && i <= kMaxPlayers; ++i)
      v.PlayerNames[static_cast<std::size_t>(i)] = Text1(i).text();
    Unload();
    forms::Form& next = run().form("Form55");
    next.Load();
    next.Show();
  }

  forms::ArrayRef Text1{*this, "Text1"};
};

}  // namespace

void registerSetupWindow(forms::Registry& registry) { registry.add<Form54>("Form54"); }

}  // namespace games::sudoku
