// Form4, the symbol hunt "VIDIDA DI ZAZORID": twelve trials of naming the
// symbol that lies under a grid of 575 magenta tiles, removed one at a time.
// The game keeps its state in its own controls (captions, background
// colours, enabled and visible flags), so a restart of the window resets
// all of it at once; only the drawn symbol outlives it, in Modulo1.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/control_code.h"
#include "common/handover.h"
#include "common/picture_button.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"
#include "games/symbol_hunt/pictures.h"
#include "games/symbol_hunt/symbol_hunt_vars.h"
#include "games/symbol_hunt/symbol_hunt_windows.h"

namespace games::symbol_hunt {

namespace {

namespace plain = forms::plain;
constexpr forms::Colour kOrange = plain::Orange;  // the trial in play
constexpr forms::Colour kGreen = 0x0000FF00;      // a won trial

constexpr int kTrials = 12;
constexpr int kTiles = 575;
constexpr int kGridColumns = 23;
constexpr double kFullScore = 500;

// The control code: the total plus the scores of trials 3, 7 and 11,
// divided by a fixed divisor.
const common::ControlCodeRecipe kControlCode{3.17, {3, 7, 11}};

// Trial t (1..12) is scored and started by the label numbered t + 2.
constexpr std::array<const char*, kTrials> kTrialLabels = {
    "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
    "Label9", "Label10", "Label11", "Label12", "Label13", "Label14"};

// The caption under each trial's label: its element of Label1 and its box.
struct TrialCaption {
  int index;
  double left, top, width;
};
constexpr std::array<TrialCaption, kTrials> kTrialCaptions = {{
    {4, 8640, 8280, 735}, {5, 9600, 8280, 735}, {6, 10560, 8280, 735},
    {7, 11520, 8280, 735}, {8, 12480, 8280, 735}, {9, 13440, 8280, 735},
    {15, 8640, 9000, 735}, {14, 9600, 9000, 735}, {13, 10560, 9000, 735},
    {12, 11400, 9000, 975}, {11, 12360, 9000, 975}, {10, 13320, 9000, 975},
}};

class Form4 final : public forms::Form {
 public:
  explicit Form4(forms::Run& run) : Form(run, "Form4") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("VIDIDA DI ZAZORID").back(plain::Black).client(14430, 10740);
    const auto arial = [](double size) { return forms::font("Arial", size, true); };

    // Graphical controls, lowest first: the target pictures, the tiles over
    // them, then the four message pictures with the title on top.
    for (int s = 1; s <= kSymbols; ++s) {
      const double height = s == 46 ? 8895 : 9015;
      d.image("Image1", s - 1).rect(120, 240, 8295, height).picture(symbolPicture(s)).stretch().border().hidden();
    }
    d.label("Label95", 0).rect(8520, -120, 375, 375).back(plain::Magenta).hidden();
    for (int n = 1; n <= kTiles; ++n) {
      const int row = (n - 1) / kGridColumns, column = (n - 1) % kGridColumns;
      d.label("Label95", n).rect(120 + 360 * column, 240 + 360 * row, 375, 375).back(plain::Magenta);
    }
    d.image("Image51").rect(960, 1200, 6495, 7215).picture(kWrongGuessPicture).stretch().border().hidden();
    d.image("Image52").rect(960, 1200, 6495, 7215).picture(kEndPicture).stretch().border().hidden();
    d.image("Image53").rect(1800, 2280, 4815, 5175).picture(kRightGuessPicture).stretch().border().hidden();
    d.image("Image54").rect(960, 1200, 6495, 7215).picture(kTitlePicture).stretch().border();

    common::pictureButton(d.image("Image50").rect(8520, 240, 5775, 1335).picture(kBannerPicture)).border()
        .onClickDo([this] { run().openWebPage(forms::WebPage::Organiser); });
    for (int s = 1; s <= kSymbols; ++s) {
      const int k = s - 1;
      common::pictureButton(d.image("Image" + std::to_string(s + 1))
                                .rect(8520 + 720 * (k % 8), 1680 + 720 * (k / 8), 735, 735)
                                .picture(symbolPicture(s)))
          .border()
          .onClickDo([this, s] { guess(s); });
    }

    for (int t = 1; t <= kTrials; ++t) {
      auto& label = d.label(kTrialLabels[static_cast<std::size_t>(t - 1)])
                        .rect(8640 + 960 * ((t - 1) % 6), t <= 6 ? 7920 : 8640, 735, 375)
                        .caption("500").font("Arial Black", 12).weight(900).centred().border().upArrow()
                        .onClickDo([this, t] { startTrial(t); });
      if (t == 1) label.back(kOrange);
      else label.disabled();
      const TrialCaption& c = kTrialCaptions[static_cast<std::size_t>(t - 1)];
      d.label("Label1", c.index).rect(c.left, c.top, c.width, 255).caption("Prova " + std::to_string(t))
          .fore(plain::White).transparent().font(forms::font("Arial", 9, true)).centred();
    }
    d.label("Label1", 1).rect(12600, 9480, 1695, 255).caption("Punti Totali ").fore(plain::White).transparent()
        .font(arial(12)).centred();
    d.label("Label2").rect(12600, 9720, 1695, 855).caption("0").border().font("Arial Black", 27.75).weight(900)
        .centred().onClickDo([this] { Label2->setVisible(false); });
    d.label("Label1", 0).rect(240, 9480, 8175, 375).caption("Nome Squadra").fore(plain::White).transparent()
        .font(arial(14.25)).centred();
    d.label("Label1", 2).rect(8760, 9600, 3135, 375).caption("Codice di controllo").fore(plain::White).transparent()
        .font(arial(15.75)).centred().hidden();
    d.label("Label1", 3).rect(8760, 9960, 3135, 495).caption("0").fore(plain::White).transparent().font(arial(24))
        .centred().hidden();

    // Windowed controls, above every picture and label.
    d.textBox("Text2").rect(120, 9840, 8295, 735).back(plain::White).centred().font(arial(26.25)).tab(1);
    d.button("Command5").rect(8520, 6120, 5775, 615).caption("TOGLI").back(kGreen).font(arial(14.25)).disabled()
        .tab(0).onClickDo([this] { removeTile(); });
    d.button("Command4").rect(8520, 6960, 2655, 375).caption("Istruzioni").back(plain::Orange).font(arial(12)).tab(4)
        .onClickDo([this] { common::openOver(*this, "Form42"); });
    d.button("Command3").rect(11640, 6960, 2655, 375).caption("Nuova partita").back(plain::Orange).font(arial(12))
        .tab(3).onClickDo([this] { common::restart(*this); });
    d.button("Command2").rect(8520, 7440, 5775, 375).caption("Come inviare la foto").back(plain::Orange)
        .font(arial(12)).disabled().tab(2).onClickDo([this] { showControlCode(); });
    // Hidden, and no part of the game; each trial start still writes the
    // drawn symbol into Text1, which nothing reads.
    d.textBox("Text1").rect(7200, 9480, 1095, 375).text("60").hidden().tab(5);
    d.button("Command1").rect(10920, 10200, 855, 375).caption("Command1").hidden().tab(6);
    d.button("Command6").rect(11640, 10200, 855, 375).caption("Command2").hidden().tab(7);

    d.timer("Timer1").interval(0).onTimerDo([this] { delayedRestart(); });
  }

  // With its interval 0 the timer stays silent until a wrong guess arms it.
  void onLoad() override { Timer1->setEnabled(true); }

 private:
  SymbolHuntVars& vars() { return run().vars<SymbolHuntVars>(); }
  forms::Control& trial(int t) { return control(kTrialLabels[static_cast<std::size_t>(t - 1)]); }

  // A caption still at 500 or more: the trial has had no removal yet. Only
  // this window writes these captions, always as whole numbers.
  static bool notStarted(const forms::Control& label) {
    const auto v = forms::parseDouble(label.caption());
    return v && v.value >= kFullScore;
  }

  void hideTarget() {
    const std::int16_t s = vars().TargetSymbol;
    if (s >= 1 && s <= kSymbols) Image1(s - 1).setVisible(false);
  }

  // Cover the grid, draw the trial's symbol and lay its picture under the
  // tiles.
  void coverAndDraw() {
    for (int n = 1; n <= kTiles; ++n) Label95(n).setVisible(true);
    Command5->setEnabled(true);
    run().reseedFromClock();
    const auto s = static_cast<std::int16_t>(run().random().wholeNumber(kSymbols));
    vars().TargetSymbol = s;
    Image1(s - 1).setVisible(true);
    Text1->setText(forms::formatInt(s));
  }

  // A click on a trial's label; it draws again while the trial has had no
  // removal. Trial 1 has no label before it and alone hides the title.
  void startTrial(int t) {
    if (t > 1) {
      trial(t - 1).setEnabled(false);
      if (!notStarted(trial(t))) return;
      Image53->setVisible(false);
      hideTarget();
      coverAndDraw();
      return;
    }
    if (notStarted(trial(1))) {
      hideTarget();
      coverAndDraw();
    }
    Image54->setVisible(false);
  }

  // "TOGLI": one covered tile at random, one point off the trial in play.
  // While the button is enabled at least 75 tiles are covered (a trial
  // starts with 575 and 500 points, and the click that goes below 0
  // restarts), so the redraw ends.
  void removeTile() {
    int n;
    do {
      n = static_cast<int>(run().random().wholeNumber(kTiles));
    } while (!Label95(n).visible());
    Label95(n).setVisible(false);

    for (int t = 1; t <= kTrials; ++t) {
      if (trial(t).backColor() != kOrange) continue;
      if (const auto v = forms::parseInt16(trial(t).caption()))
        trial(t).setCaption(forms::formatInt(static_cast<long long>(v.value) - 1));
    }
    for (int t = 1; t <= kTrials; ++t) {
      const auto v = forms::parseInt16(trial(t).caption());
      if (v && v.value < 0) {
        common::restart(*this);
        return;
      }
    }
  }

  // A thumbnail click: symbol s against the drawn one.
  void guess(int s) {
    Command5->setEnabled(false);
    if (vars().TargetSymbol != s) {
      Image51->setVisible(true);
      // Setting the interval starts the count afresh: a further wrong guess
      // makes the restart wait 3 s from that click.
      Timer1->setInterval(3000);
      Timer1->setEnabled(true);
      return;
    }

    for (int t = 1; t <= kTrials; ++t) {
      if (trial(t).backColor() != kOrange) continue;
      trial(t).setBackColor(kGreen);
      trial(t).setEnabled(false);
      if (t < kTrials) {
        trial(t + 1).setBackColor(kOrange);
        trial(t + 1).setEnabled(true);
        Image53->setVisible(true);
      } else {
        Image52->setVisible(true);
        Command2->setEnabled(true);
      }
      break;
    }

    for (int n = 1; n <= kTiles; ++n) Label95(n).setVisible(false);

    // The sum of all green captions, at most 12 x 500, well inside 16 bits.
    std::int16_t& sum = vars().ScoreSum;
    sum = 0;
    for (int t = 1; t <= kTrials; ++t) {
      if (trial(t).backColor() != kGreen) continue;
      if (const auto v = forms::parseInt16(trial(t).caption())) sum = static_cast<std::int16_t>(sum + v.value);
    }
    Label2->setCaption(forms::formatInt(sum));
  }

  // "Come inviare la foto": the control code, then the photo steps.
  void showControlCode() {
    // Every input is a caption this window wrote as a whole number in
    // 0..6000, so neither a reading nor the 16-bit sum can fail; if one
    // ever did, nothing would change.
    const auto total = forms::parseInt16(Label2->caption());
    std::array<std::int16_t, kTrials> scores{};
    for (int t = 1; t <= kTrials; ++t) {
      const auto v = forms::parseInt16(trial(t).caption());
      if (!v) return;
      scores[static_cast<std::size_t>(t - 1)] = v.value;
    }
    if (!total) return;
    const auto code = common::controlCode(kControlCode, total.value, scores);
    if (!code) return;

    Image52->setVisible(false);
    Command5->setEnabled(false);
    Label1(3).setVisible(true);
    Label1(2).setVisible(true);
    vars().ScoreSum = code->integerPart;
    vars().ControlCodeValue = code->value;
    Label1(3).setCaption(code->text);
    common::openOver(*this, "Form43");
  }

  // The tick that comes 3 s after a wrong guess. The old timer dies with the
  // old window; the fresh one is switched off as at design.
  void delayedRestart() {
    common::restart(*this);
    Timer1->setEnabled(false);
  }

  forms::ArrayRef Label95{*this, "Label95"};
  forms::ArrayRef Image1{*this, "Image1"};
  forms::ArrayRef Label1{*this, "Label1"};
  forms::Ref Label2{*this, "Label2"};
  forms::Ref Image51{*this, "Image51"};
  forms::Ref Image52{*this, "Image52"};
  forms::Ref Image53{*this, "Image53"};
  forms::Ref Image54{*this, "Image54"};
  forms::Ref Command2{*this, "Command2"};
  forms::Ref Command5{*this, "Command5"};
  forms::Ref Text1{*this, "Text1"};
  forms::Ref Timer1{*this, "Timer1"};
};

}  // namespace

void registerSymbolHuntWindow(forms::Registry& registry) { registry.add<Form4>("Form4"); }

}  // namespace games::symbol_hunt
