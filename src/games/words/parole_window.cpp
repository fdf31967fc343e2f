// Form78, "PAROLE": 14 turns of a word flashed for 40 ms and typed back, each
// further flash twice as long for fewer points. Form80 edits the word list
// in memory; Form79 is the reminder picture that leads into the game.

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/handover.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"
#include "games/words/parole.h"
#include "games/words/pictures.h"
#include "games/words/score_boxes.h"
#include "games/words/words_vars.h"
#include "games/words/words_windows.h"

namespace games::words {

namespace {

using namespace parole;

constexpr forms::Colour kDark = forms::sys::MenuText;
namespace plain = forms::plain;
constexpr forms::Colour kGreen = 0x0000FF00;
constexpr int kTotalBox = 0;

class Form78 final : public forms::Form {
 public:
  explicit Form78(forms::Run& run) : Form(run, "Form78") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("PAROLE").client(12750, 8190).back(kDark).font(forms::font("Arial", 8.25, true));
    const auto arial = [](double size) { return forms::font("Arial", size, true); };

    d.label("Label1").rect(480, 1920, 11895, 1815).colours(plain::White, kDark).centred().font(arial(54.75)).hidden();
    for (const Stake& s : stakes()) {
      auto& b = d.button("Command" + std::to_string(s.command)).rect(1800 + 1680 * (s.command - 1), 4080, 1095, 615)
                    .caption(s.caption).font(arial(8.25)).onClickDo([this, s] { flash(s); });
      if (s.command != 1) b.disabled();
    }
    // The two messages share one place and a confirm may leave both on show:
    // the one it gives is brought above the other (message()).
    d.label("Label2").rect(4560, 4920, 3975, 375).caption("HAI SBAGLIATO!!!!  Cala").colours(plain::Red, plain::Black)
        .centred().font(arial(14.25)).hidden();
    d.label("Label4").rect(4560, 4920, 3975, 375).caption("OK. ").colours(kGreen, plain::Black).centred()
        .font(arial(14.25)).hidden();
    d.textBox("Text1").rect(4320, 5280, 4455, 495).centred().font(arial(18));
    d.button("Command7").rect(4320, 6000, 4455, 495).caption("Premi qui per confermare").back(kGreen)
        .font(arial(9.75)).hidden().onClickDo([this] { confirm(); });
    d.label("Label6").rect(11280, 6120, 855, 495).caption("Punti Totali").colours(plain::White, plain::Black)
        .font(arial(8.25));
    for (int i = 1; i <= kTurns; ++i)
      d.label("Label3", i).rect(960 + 720 * (i - 1), 6720, 495, 375).caption("0").border().centred()
          .font(arial(8.25)).back(forms::sys::ButtonFace);
    d.label("Label3", kTotalBox).rect(11280, 6720, 855, 375).caption("0").border().centred().font(arial(8.25));
    d.label("Label5").rect(480, 480, 11895, 735).caption("Fine gara. Per rigiocare torna al menu iniziale.")
        .back(plain::Red).border().centred().font(arial(24)).hidden();
    d.button("Command8").rect(960, 7560, 2655, 495).caption("Come si gioca").font(arial(8.25))
        .onClickDo([this] { common::openOver(*this, "Form81"); });
    d.button("Command9").rect(3960, 7560, 2655, 495).caption("Come inserire le parole").font(arial(8.25))
        .onClickDo([this] { common::openOver(*this, "Form80"); });
    d.button("Command10").rect(9480, 7560, 2655, 495).caption("Menu iniziale").font(arial(8.25))
        .onClickDo([this] { common::replace(*this, "Form10"); });
    d.timer("Timer1").interval(6000).disabled().onTimerDo([this] { endFlash(); });
  }

  void onLoad() override {
    std::ranges::copy(builtInWords(), vars().WordList.begin() + 1);
    vars().TurnNumber = 1;
    turnOpen_ = false;
  }

 private:
  WordsVars& vars() { return run().vars<WordsVars>(); }
  forms::Control& stakeButton(int command) { return control("Command" + std::to_string(command)); }

  // "10 punti" draws the turn's word; the others show it again.
  void flash(const Stake& s) {
    Text1->setText("");
    Label2->setVisible(false);
    Label4->setVisible(false);
    if (s.command == 1) {
      run().reseedFromClock();
      vars().CurrentWord = vars().WordList[static_cast<std::size_t>(wordIndex(run().random().next()))];
      turnOpen_ = true;
    }
    vars().StakePoints = s.points;
    Label1->setCaption(vars().CurrentWord);
    Label1->setVisible(true);
    // Painted at once, so that even the shortest flash reaches the screen.
    run().repaintNow();
    Timer1->setInterval(s.flashMs);
    Timer1->setEnabled(true);
    // "1 punto" has no next step and stays enabled.
    if (s.next != 0) {
      stakeButton(s.next).setEnabled(true);
      stakeButton(s.command).setEnabled(false);
    }
    if (s.command == 1) Command7->setVisible(true);
  }

  void endFlash() {
    Label1->setVisible(false);
    Timer1->setEnabled(false);
  }

  void message(const forms::Ref& label) {
    label->setVisible(true);
    label->bringToFront();
  }

  // Every confirm says right or wrong; only a right answer to an open turn
  // scores, so that a closed turn is not scored again.
  void confirm() {
    if (!sameWord(Text1->text(), vars().CurrentWord)) {
      message(Label2);
      return;
    }
    message(Label4);
    if (!turnOpen_) return;
    turnOpen_ = false;
    WordsVars& v = vars();
    Label3(v.TurnNumber).setCaption(forms::formatInt(v.StakePoints));
    Label3(v.TurnNumber).setBackColor(kGreen);
    ++v.TurnNumber;
    showTotal<kTurns>(Label3, Label3(kTotalBox));
    for (int c = 2; c <= 6; ++c) stakeButton(c).setEnabled(false);
    stakeButton(1).setEnabled(true);
    if (v.TurnNumber == kTurns + 1) {
      for (int c = 1; c <= 6; ++c) stakeButton(c).setVisible(false);
      Label5->setVisible(true);
      Command7->setVisible(false);
      Text1->setVisible(false);
      Label4->setVisible(false);
      control("Command8").setVisible(false);
      control("Command9").setVisible(false);
    }
  }

  forms::ArrayRef Label3{*this, "Label3"};
  forms::Ref Label1{*this, "Label1"};
  forms::Ref Label2{*this, "Label2"};
  forms::Ref Label4{*this, "Label4"};
  forms::Ref Label5{*this, "Label5"};
  forms::Ref Text1{*this, "Text1"};
  forms::Ref Command7{*this, "Command7"};
  forms::Ref Timer1{*this, "Timer1"};
  bool turnOpen_ = false;
};

// The word-list editor: 52 boxes filled from the list at load; "SALVA"
// writes them back exactly as typed and closes. Memory only.
class Form80 final : public forms::Form {
 public:
  explicit Form80(forms::Run& run) : Form(run, "Form80") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("Utility per inserire le parole").client(14475, 8010).back(forms::sys::MenuText);
    d.textBox("Text1", 0).rect(360, 240, 13815, 375)
        .text("Clicca sulle caselle e cambia la parola, quindi premi sul tasto \"SALVA\"")
        .colours(plain::White, forms::sys::WindowText).noBorder().centred().font("MS Sans Serif", 13.5).tab(0);
    for (int k = 1; k <= kWords; ++k)
      d.textBox("Text1", k).rect(360 + 3480 * ((k - 1) % 4), 840 + 480 * ((k - 1) / 4), 3375, 375)
          .font("MS Sans Serif", 12).tab(k);
    d.button("Command1").rect(6240, 7200, 2175, 495).caption("SALVA").font("MS Sans Serif", 13.5).tab(kWords + 1)
        .onClickDo([this] { save(); });
  }

  void onLoad() override {
    for (int k = 1; k <= kWords; ++k) Text1(k).setText(vars().WordList[static_cast<std::size_t>(k)]);
  }

 private:
  WordsVars& vars() { return run().vars<WordsVars>(); }

  void save() {
    for (int k = 1; k <= kWords; ++k) vars().WordList[static_cast<std::size_t>(k)] = Text1(k).text();
    Unload();
  }

  forms::ArrayRef Text1{*this, "Text1"};
};

// A reminder picture that leads into the game; no control opens it.
class Form79 final : public forms::Form {
 public:
  explicit Form79(forms::Run& run) : Form(run, "Form79") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("Parole").client(9165, 7935);
    d.image("Image1").rect(120, 0, 8895, 7065).picture(pictures::kParoleReminder).stretch().border();
    d.button("Command1").rect(2520, 7200, 4095, 615).caption("Continua").font("Arial", 14.25, true)
        .onClickDo([this] { common::openAndHide(*this, "Form78"); });
  }
};

}  // namespace

void registerParole(forms::Registry& registry) {
  registry.add<Form78>("Form78");
  registry.add<Form79>("Form79");
  registry.add<Form80>("Form80");
}

}  // namespace games::words
