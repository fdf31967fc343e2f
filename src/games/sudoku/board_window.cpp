// Form56, "Rede Dudevo": an empty grid filled digit by digit against the
// hidden solution, scored by how empty or full each cell's row, column and
// box are, with hints, the control code and the rules window.

#include <string>

#include "common/handover.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"
#include "games/sudoku/pictures.h"
#include "games/sudoku/rules.h"
#include "games/sudoku/sudoku_vars.h"
#include "games/sudoku/sudoku_windows.h"
#include "pictures/championship.h"

namespace games::sudoku {

namespace {

namespace plain = forms::plain;
constexpr forms::Colour kPeach = 0x00C0E0FF;
constexpr forms::Colour kKeyGrey = 0x00E0E0E0;
constexpr forms::Colour kKeySelected = 0x008080FF;
constexpr forms::Colour kScoreGround = 0x00404040;
constexpr forms::Colour kPink = 0x00C0C0FF;
constexpr int kFirstKey = 112;  // Label112 is digit 1
// The hint button is disabled as the fortieth hint is given.
constexpr int kMaxHints = 40;

std::string cellName(int k) { return "Label" + std::to_string(k); }
// Digit 1 gives Label112 and digit 9 gives Label120.
std::string keyName(int d) { return "Label" + std::to_string(kFirstKey - 1 + d); }

// The grid has no array behind it: a cell counts as filled exactly when its label has a caption.
// The score is likewise read back from the caption of Label83 at each placement, so changing
// either text changes the state of the game.
class Form56 final : public forms::Form {
 public:
  explicit Form56(forms::Run& run) : Form(run, "Form56") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("Rede Dudevo").client(15060, 9090).back(plain::Black);
    // Returns the control's spec so that a caller can go on to hide it or change its ground.
    const auto text = [&](std::string_view name, double l, double t, double w, double h, const char* caption,
                          forms::Colour fore, double size) -> forms::ControlSpec& {
      return d.label(name).rect(l, t, w, h).caption(caption).colours(fore, plain::Black).font("Arial", size, true)
          .centred();
    };

    // Left panel. The message pictures share one place: Image4 over Image2
    // over Image1.
    d.image("Image50").rect(120, 120, 3015, 975).picture(::pictures::kChampionshipBanner).stretch().border()
        .upArrow().onClickDo([this] { run().openWebPage(forms::WebPage::Organiser); });
    text("Label100", 240, 1320, 2775, 495, "PUNTI", plain::LightGreen, 21.75);
    text("Label83", 240, 1800, 2775, 975, "0", kPeach, 48).back(kScoreGround);
    d.image("Image1").rect(120, 2880, 2970, 2700).picture(kWrongPicture).stretch().hidden();
    d.image("Image2").rect(120, 2880, 2970, 2700).picture(kRightPicture).stretch().hidden();
    d.image("Image4").rect(120, 2880, 2970, 2700).picture(kIncompletePicture).stretch().hidden();
    // The points lie above their unit word, whose ground would otherwise
    // cut a two-digit number short.
    text("Label110", 960, 5520, 1695, 495, "punti", plain::White, 18).hidden();
    text("Label109", 360, 5520, 975, 495, "7", plain::White, 18).hidden();
    d.button("Command4").rect(120, 6360, 3015, 375).caption("Istruzioni").font("Arial", 12, true)
        .onClickDo([this] { showRules(); });
    d.button("Command2").rect(120, 6960, 3015, 375).caption("Invia la foto").font("Arial", 12, true)
        .onClickDo([this] { sendPhoto(); });
    d.button("Command11").rect(120, 7560, 3015, 375).caption("Nuova partita").font("Arial", 12, true)
        .onClickDo([this] { common::replaceUnloadingFirst(*this, "Form55"); });
    text("Label82", 360, 8280, 2775, 495, "Nome squadra", plain::White, 18);
    // The squad's name, only to be photographed.
    d.textBox("Text1").rect(3240, 8160, 7815, 735).font("Arial", 26.25, true).centred();

    // The grid; the title picture lies over its middle until hidden.
    for (int k = 1; k <= kCells; ++k) {
      const CellPlace p = placeOf(k);
      d.label(cellName(k)).rect(3240 + gridOffset(p.column), 120 + gridOffset(p.row), 855, 855).back(kPeach)
          .border().centred().font("Arial", 36, true).upArrow().onClickDo([this, k] { placeDigit(k); });
    }
    d.image("Image3").rect(4920, 600, 4515, 6945).picture(kTitlePicture).stretch().border();

    // Right panel.
    d.label("Label122").rect(11160, 120, 735, 615).caption("0").back(kKeyGrey).border().font("Arial", 24, true)
        .centred();
    d.button("Command1").rect(12000, 120, 2895, 615).caption("Aiutino").font("Arial", 20.25, true)
        .onClickDo([this] { hint(); });
    text("Label101", 11640, 1080, 2895, 615, "OPERAZIONI DA ESEGUIRE", kKeySelected, 12);
    text("Label121", 11640, 1800, 2895, 975, "DEVI PRIMA SELEZIONARE UN NUMERO QUI SOTTO", plain::Red, 12).hidden();
    text("Label105", 11640, 2160, 2895, 615, " clicca sopra un numero qui sotto  ", kPink, 12);
    text("Label106", 11760, 5040, 2895, 855, "ora premi sopra una casella vuota del grafico a sinistra dove vuoi",
         kPink, 12).hidden();
    text("Label107", 11760, 5880, 2895, 375, " venga inserito il numero.", kPink, 12).hidden();
    text("Label102", 11640, 6720, 3015, 1095, "CODICE DI CONTROLLO", plain::White, 21.75).hidden();
    text("Label103", 11760, 8040, 2895, 735, "888888", plain::White, 39.75).hidden();
    // Three rows of three: digit 5 is column 1, row 1, at 12840, 3600.
    for (int digit = 1; digit <= 9; ++digit)
      d.label(keyName(digit)).rect(12120 + 720 * ((digit - 1) % 3), 2880 + 720 * ((digit - 1) / 3), 615, 615)
          .caption(std::to_string(digit)).back(kKeyGrey).border().centred().font("Arial", 27.75, true).upArrow()
          .onClickDo([this, digit] { selectDigit(digit); });
  }

  void onLoad() override {
    SudokuVars& v = vars();
    // Opened directly before any generation, the board would play a grid of
    // zeros: the generator comes first.
    if (!isSolution([&v](int k) { return v.SudokuSolution[static_cast<std::size_t>(k)]; })) {
      // The early return keeps the set-up below from running on a form that has just been
      // unloaded.
      Unload();
      run().form("Form55").Show();
      return;
    }
    v.SelectedDigit = 0;
    v.HintCount = 0;
    // Replaces the "0" of the design. placeDigit reads the score from this caption, so this is
    // where the starting 100 points come from.
    control("Label83").setCaption("100");
    // placeDigit stores a new score only while this is 1.
    v.CurrentPlayer = 1;
  }

 private:
  SudokuVars& vars() { return run().vars<SudokuVars>(); }
  forms::Control& cell(int k) { return control(cellName(k)); }
  bool isEmpty(int k) { return cell(k).caption().empty(); }
  void show(const char* name, bool on) { control(name).setVisible(on); }
  void greyKeys() {
    for (int digit = 1; digit <= 9; ++digit) control(keyName(digit)).setBackColor(kKeyGrey);
  }

  // Clears the messages of the last placement and asks for a cell. All keys turn grey before one
  // is coloured, so a change of mind leaves just the latest digit marked.
  void selectDigit(int digit) {
    show("Image4", false);
    show("Image3", false);
    greyKeys();
    show("Label121", false);
    control(keyName(digit)).setBackColor(kKeySelected);
    vars().SelectedDigit = static_cast<std::int16_t>(digit);
    show("Label106", true);
    show("Label107", true);
    show("Image1", false);
    show("Label109", false);
    show("Label110", false);
    // placeDigit writes only the singular, for a single point, so the plural has to be restored
    // here before the next result.
    control("Label110").setCaption("punti");
    show("Image2", false);
  }

  // The one placement of every cell.
  void placeDigit(int k) {
    if (!isEmpty(k)) return;
    SudokuVars& v = vars();
    // A caption that is no number leaves the stored score in place.
    v.PlayerScores[1] = forms::parseInt16(control("Label83").caption()).valueOr(v.PlayerScores[1]);
    // No digit is chosen, either at the start or because the last placement used it up: the prompt
    // changes and nothing is scored.
    if (v.SelectedDigit == 0) {
      show("Label121", true);
      show("Label105", false);
      return;
    }
    // Counted before the cell gets its caption, so the new digit cannot influence its own score.
    PeerCounts counts = countPeers(k, [this](int peer) { return isEmpty(peer); });
    const Placement p =
        place(v.SelectedDigit, v.SudokuSolution[static_cast<std::size_t>(k)], counts, v.PlayerScores[1]);
    v.EmptyPeers = counts.empty;
    v.FilledPeers = counts.filled;
    if (p.points == 1) control("Label110").setCaption("punto");
    // Only a right digit is written. After a wrong one the cell stays empty and can be tried
    // again.
    if (p.right) cell(k).setCaption(forms::formatInt(v.SelectedDigit));
    show(p.right ? "Image2" : "Image1", true);
    show("Label109", true);
    control("Label109").setCaption(forms::formatInt(p.points));
    show("Label110", true);
    if (v.CurrentPlayer == 1) {
      v.PlayerScores[1] = p.score;
      control("Label83").setCaption(forms::formatInt(p.score));
    }
    show("Label106", false);
    show("Label107", false);
    greyKeys();
    // Right or wrong, the digit is used up: the next cell needs a new choice on the keys.
    v.SelectedDigit = 0;
  }

  // Fills one empty cell from the solution. The score is not touched; only the hint count goes up.
  void hint() {
    // A full grid has no cell to give: the click changes nothing.
    const auto empty = [this](int k) { return isEmpty(k); };
    if (firstEmptyCell(empty) == 0) return;
    show("Image4", false);
    show("Image3", false);
    SudokuVars& v = vars();
    v.CurrentPlayer = 1;
    run().reseedFromClock();
    // hintCell gets the emptiness test and a source of random numbers. The check at the top has
    // made sure there is an empty cell to find.
    const int n = hintCell(empty, [this] { return static_cast<int>(run().random().wholeNumber(kCells)); });
    cell(n).setCaption(forms::formatInt(v.SudokuSolution[static_cast<std::size_t>(n)]));
    ++v.HintCount;
    control("Label122").setCaption(forms::formatInt(v.HintCount));
    if (v.HintCount > kMaxHints - 1) control("Command1").setEnabled(false);
  }

  // An unfinished grid only brings up Image4, which stays until a digit is chosen or a hint taken.
  // A full one gets its control code, worked out from the score on display, and then opens Form51
  // over the board.
  void sendPhoto() {
    show("Label109", false);
    show("Label110", false);
    if (firstEmptyCell([this](int k) { return isEmpty(k); }) != 0) {
      show("Image4", true);
      return;
    }
    const std::int16_t score = forms::parseInt16(control("Label83").caption()).valueOr(0);
    control("Label103").setCaption(controlCodeText(score));
    show("Label102", true);
    show("Label103", true);
    // From here the score stays as it was when the code was made: the grid is full, so clicks on
    // cells do nothing, and hints and keys are switched off.
    control("Command1").setEnabled(false);
    for (int digit = 1; digit <= 9; ++digit) control(keyName(digit)).setEnabled(false);
    common::openOver(*this, "Form51");
  }

  // Also removes the title picture, so the grid lies uncovered when the player comes back from the
  // rules. Form61 is hidden before Form57 opens.
  void showRules() {
    show("Image3", false);
    run().form("Form61").Hide();
    common::openOver(*this, "Form57");
  }
};

}  // namespace

void registerBoardWindow(forms::Registry& registry) { registry.add<Form56>("Form56"); }

}  // namespace games::sudoku
