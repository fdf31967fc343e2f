// Form55, "Generatore schema Rede Dudevo": one click draws a whole solution,
// showing each attempt as it goes, then hands it to the board.

#include <array>
#include <string>

#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"
#include "games/sudoku/pictures.h"
#include "games/sudoku/rules.h"
#include "games/sudoku/sudoku_vars.h"
#include "games/sudoku/sudoku_windows.h"

namespace games::sudoku {

namespace {

namespace plain = forms::plain;

class Form55 final : public forms::Form, private GenerationView {
 public:
  explicit Form55(forms::Run& run) : Form(run, "Form55") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("Generatore schema Rede Dudevo").client(11940, 8220).back(plain::DarkGrey);
    d.button("Command1").rect(120, 120, 3735, 1695).caption("Clicca qui per generare lo schema ")
        .font("Arial", 21.75, true).onClickDo([this] { generateSolution(); });
    for (int k = 1; k <= kCells; ++k) {
      const CellPlace p = placeOf(k);
      d.label("Label1", k).rect(3960 + gridOffset(p.column), 120 + gridOffset(p.row), 855, 855).back(plain::White)
          .border().centred().font("Arial", 36);
    }
    d.label("Label1", 0).rect(2040, 7320, 1815, 615).back(plain::White).border().centred().font("Arial", 18, true)
        .hidden();
    d.label("Label2").rect(600, 7320, 1455, 735).caption("Tentativi effettuati").colours(plain::White, plain::DarkGrey)
        .centred().font("Arial", 12, true).hidden();
    d.image("Image1").rect(120, 1920, 3735, 5295).picture(kPatiencePicture).stretch().border().hidden();
    d.label("Label3").rect(4320, 8040, 375, 135).back(plain::DarkGrey);
  }

 private:
  void generateSolution() {
    control("Image1").setVisible(true);
    control("Label2").setVisible(true);
    Label1(0).setVisible(true);
    // The click holds the window for the whole generation: the patience
    // picture must be on the screen before it starts.
    run().repaintNow();

    for (int k = 0; k <= kCells; ++k) cells_[static_cast<std::size_t>(k)] = &Label1(k);
    bar_ = &control("Label3");
    SudokuVars& v = run().vars<SudokuVars>();
    const Generation g = generate(v.GeneratorGrid, v.BoxColumnStart, [this] {
      run().reseedFromClock();
      return static_cast<int>(run().random().wholeNumber(9));
    }, *this);
    if (!g.solved) return;  // given up: the window shows the last attempt

    for (int row = 1; row <= 9; ++row)
      for (int column = 1; column <= 9; ++column)
        v.SudokuSolution[static_cast<std::size_t>(cellAt(row, column))] =
            v.GeneratorGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    // A board still open (the generator opened directly over it) would go on
    // with the old grid against the new solution: it starts afresh.
    forms::Form& board = run().form("Form56");
    board.Unload();
    board.Show();
    Unload();
  }

  void attemptStarts(int) override {
    for (int k = 1; k <= kCells; ++k) cells_[static_cast<std::size_t>(k)]->setCaption("");
  }
  void drawLevel(int level) override { bar_->setHeight(level); }
  void accepted(int cell, int digit, int attempt) override {
    cells_[static_cast<std::size_t>(cell)]->setCaption(forms::formatInt(digit));
    cells_[0]->setCaption(forms::formatInt(attempt));
  }

  forms::ArrayRef Label1{*this, "Label1"};
  // The controls a generation writes, fixed for the click.
  std::array<forms::Control*, kCells + 1> cells_{};
  forms::Control* bar_ = nullptr;
};

}  // namespace

void registerGeneratorWindow(forms::Registry& registry) { registry.add<Form55>("Form55"); }

}  // namespace games::sudoku
