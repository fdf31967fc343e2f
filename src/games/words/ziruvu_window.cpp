// Form68, ZIRUVU DURIZ: 30 rounds of an expression a x b + c - d answered
// on 90 number buttons against a 20-second countdown; after the last round
// "VAI" shows the control code. The scores live in the round boxes'
// captions; the target outlives the window for the whole run.

#include <array>
#include <cstdint>
#include <string>

#include "common/countdown.h"
#include "common/handover.h"
#include "common/picture_button.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"
#include "games/words/pictures.h"
#include "games/words/round_countdown.h"
#include "games/words/score_boxes.h"
#include "games/words/words_windows.h"
#include "games/words/ziruvu.h"
#include "pictures/championship.h"

namespace games::words {

namespace {

using namespace ziruvu;

// Colours are written 0x00BBGGRR, so the highest of the three bytes is the blue.
constexpr forms::Colour kBlue = 0x00C00000;
namespace plain = forms::plain;
constexpr forms::Colour kBrightBlue = 0x00FF0000;
constexpr forms::Colour kHighlightText = forms::sys::HighlightText;

// "VAI" and the number buttons take turns. go() disables "VAI", draws the expression and starts
// the countdown; checkAnswer() stops the countdown on the right number, records the seconds left
// and enables "VAI" again. A timeout records a score but leaves "VAI" disabled, so the player must
// still find the number to go on.
class Form68 final : public forms::Form {
 public:
  // The countdown works on CountdownSeconds itself, which is why checkAnswer() and timedOut() can
  // take the seconds left from that field.
  explicit Form68(forms::Run& run)
      : Form(run, "Form68"),
        countdown_(*this, CountdownSeconds, roundCountdown([this] { timedOut(); }), "Label7") {}

  // The window's own; TargetNumber is set by nothing but "VAI", so it keeps
  // the last target across restarts.
  std::int16_t RoundNumber = 0;
  // The starting 0 matches no button, so until the first "VAI" of the run every number is wrong. A
  // drawn target lies between 1 and 90, the highest being 9 x 9 + 9 - 0, so there is always a
  // button for it.
  std::int16_t TargetNumber = 0;
  std::int16_t CountdownSeconds = 0;

 protected:
  void design(forms::Design& d) override {
    d.caption("ZIRUVU DURIZ").client(15045, 9120).back(kBlue);
    d.shape("Shape1").rect(120, 120, 11655, 8055).fill(plain::DarkBlue).borderColour(plain::DarkBlue);

    const auto onDark = [&](forms::ControlSpec& c) -> forms::ControlSpec& { return c.back(plain::DarkBlue); };
    const auto digit = [&](const char* name, double left) {
      onDark(d.label(name)).rect(left, 120, 1695, 2175).caption("0").fore(kHighlightText).centred()
          .font("Arial", 99.75);
    };
    const auto op = [&](int index, double left, double top, const char* caption) {
      onDark(d.label("Label2", index)).rect(left, top, 1695, 1935).caption(caption).fore(kHighlightText).centred()
          .font("Arial", 72);
    };
    // From left to right the labels spell a x b + c - d; go() writes the four digits into Label1,
    // Label3, Label4 and Label5.
    digit("Label1", 120);
    op(0, 1680, 360, "x");
    digit("Label3", 3360);
    op(1, 5040, 480, "+");
    digit("Label4", 6720);
    op(2, 8400, 360, "-");
    digit("Label5", 10080);

    d.button("Command1").rect(480, 2280, 10935, 975).caption("VAI").font("Arial Black", 18, true).tab(0)
        .onClickDo([this] { go(); });
    onDark(d.label("Label9")).rect(4680, 3360, 2535, 495).fore(plain::Yellow).centred()
        .font("MS Sans Serif", 18, true);

    // Five rows of 18 buttons: number 19 opens the second row at left 600, top 4440, and number 90
    // closes the last at left 10800, top 5880. The names run from Command2 to Command91, between
    // "VAI" and the side buttons. n is captured by value because the handler runs long after the
    // loop has ended.
    for (int n = 1; n <= kNumbers; ++n) {
      d.button("Command" + std::to_string(buttonOfNumber(n)))
          .rect(600 + 600 * ((n - 1) % 18), 3960 + 480 * ((n - 1) / 18), 495, 375)
          .caption(std::to_string(n)).font("Arial", 12, true).tab(n)
          .onClickDo([this, n] { checkAnswer(n); });
    }

    const auto scoreBox = [&](int index) -> forms::ControlSpec& {
      return onDark(d.label("Label8", index)).caption("0").fore(plain::White).border().centred()
          .font("Arial", 14.25, true);
    };
    // record() writes here while RoundNumber is 0. The box has to exist for that, but the total
    // reads boxes 1 to 30 and so leaves it out.
    scoreBox(0).rect(1920, 3480, 495, 375).hidden();
    // Ten boxes to a row: box 11 opens the second row at left 600, top 7080.
    for (int i = 1; i <= kRounds; ++i)
      scoreBox(i).rect(600 + 600 * ((i - 1) % 10), 6600 + 480 * ((i - 1) / 10), 495, 375);

    // Every element of Label6 shares the dark game colours.
    const auto label6 = [&](int index, double left, double top, double width, double height, const char* caption,
                            double size) -> forms::ControlSpec& {
      return onDark(d.label("Label6", index)).rect(left, top, width, height).caption(caption).fore(kHighlightText)
          .centred().font("Arial", size, true);
    };
    label6(21, 7200, 6480, 1695, 375, "totale", 15.75);
    label6(11, 7200, 6960, 1695, 975, "0", 36).border();
    label6(42, 9480, 6480, 1815, 375, "tempo", 15.75);
    d.label("Label7").rect(9480, 6960, 1815, 975).caption("20").colours(plain::White, kBrightBlue).border().centred()
        .font("Arial", 36, true);
    label6(0, 240, 8400, 3015, 495, "Nome squadra", 15.75);
    d.textBox("Text1").rect(3240, 8280, 8535, 615).back(forms::sys::WindowBackground).centred()
        .font("Arial", 24, true).tab(kNumbers + 1);

    common::pictureButton(d.image("Image5").rect(11880, 120, 3015, 1095).picture(::pictures::kChampionshipBanner))
        .border().onClickDo([this] { run().openWebPage(forms::WebPage::Organiser); });
    common::pictureButton(d.image("Image4").rect(11880, 1320, 3015, 375).picture(::pictures::kMakerLogo))
        .border().onClickDo([this] { run().openWebPage(forms::WebPage::MakerSecond); });
    d.image("Image1").rect(11880, 1800, 3015, 2655).picture(pictures::kZiruvuTitle).stretch().border();

    const auto side = [&](const char* name, double top, const char* caption, int tab) -> forms::ControlSpec& {
      return d.button(name).rect(11880, top, 3015, 375).caption(caption).font("Arial", 9.75, true).tab(tab);
    };
    side("Command92", 4680, "Come si gioca", kNumbers + 2).onClickDo([this] { common::openOver(*this, "Form69"); });
    side("Command94", 5280, "Come inviare la foto", kNumbers + 3)
        .onClickDo([this] { common::openOver(*this, "Form67"); });
    side("Command93", 6600, "Nuova partita", kNumbers + 4).onClickDo([this] { common::restart(*this); });

    // These two stay hidden until go() has passed the last round and written the code.
    label6(1, 11880, 7560, 3015, 495, "Codice di controllo", 15.75).hidden();
    label6(2, 11880, 8040, 3015, 855, "0", 36).hidden();
    countdown_.addTimers(d);
  }

  void onLoad() override {
    CountdownSeconds = kRoundSeconds;
    RoundNumber = 0;
  }

 private:
  // The caption is the only store of a score, so it must be written before the total is recomputed
  // from the captions. A box is overwritten, not added to: a second click on the right number
  // writes the same seconds again and leaves the total as it was.
  void record(std::int16_t points) {
    Label8(RoundNumber).setBackColor(plain::Green);
    Label8(RoundNumber).setCaption(forms::formatInt(points));
    showTotal<kRounds>(Label8, Label6(11));
  }

  // "VAI": the next round, or after the last one the end of the game.
  void go() {
    Label9->setCaption("");
    // Runs from 1 to 30 in play and ends at 31, the value at which checkAnswer() stops taking
    // answers.
    ++RoundNumber;
    if (RoundNumber <= kRounds) {
      const Expression e = drawExpression(run().random(), [this] { run().reseedFromClock(); });
      Label1->setCaption(forms::formatInt(e.a));
      Label3->setCaption(forms::formatInt(e.b));
      Label4->setCaption(forms::formatInt(e.c));
      Label5->setCaption(forms::formatInt(e.d));
      TargetNumber = static_cast<std::int16_t>(e.value());
      // The seconds box keeps the last round's value until the first tick.
      countdown_.startAt(kRoundSeconds, false);
    } else {
      Label7->setCaption("fine");
      countdown_.stop();
      // Both arguments are read back from captions. The total is at most 30 x 20 = 600, within
      // what controlCodeText() accepts without throwing.
      Label6(2).setCaption(
          controlCodeText(forms::parseInt16(Label6(11).caption()).valueOr(0), boxScores<kRounds>(Label8)));
      Label6(2).setVisible(true);
      Label6(1).setVisible(true);
    }
    // Only a right answer enables the button again, so no round can be skipped. After round 30
    // checkAnswer() returns before that point, and "VAI" stays disabled.
    Command1->setEnabled(false);
  }

  void checkAnswer(int n) {
    if (RoundNumber > kRounds) {
      Label7->setCaption("fine");
      return;
    }
    // A wrong number costs nothing but time: the countdown runs on and the player may try again.
    if (n != TargetNumber) {
      Label9->setCaption("SBAGLIATO!");
      return;
    }
    Command1->setEnabled(true);
    // An answer given before the first tick finds the last round's value still on show. If that
    // round was won at 12, this line turns the 12 into the 20 being scored.
    Label7->setCaption(forms::formatInt(CountdownSeconds));
    countdown_.stop();
    // Before the first "VAI" a stale target scores the hidden box 0.
    record(CountdownSeconds);
    Label9->setCaption("OK!");
  }

  // The count reached 0: "0" is on show already; the round scores nothing
  // and stays open until its number is clicked.
  void timedOut() {
    // CountdownSeconds is 0 by now and stays so until the next "VAI", so a right answer after the
    // timeout records 0 as well.
    record(CountdownSeconds);
    Label9->setCaption("");
  }

  forms::ArrayRef Label8{*this, "Label8"};
  forms::ArrayRef Label6{*this, "Label6"};
  forms::Ref Label1{*this, "Label1"};
  forms::Ref Label3{*this, "Label3"};
  forms::Ref Label4{*this, "Label4"};
  forms::Ref Label5{*this, "Label5"};
  forms::Ref Label7{*this, "Label7"};
  forms::Ref Label9{*this, "Label9"};
  forms::Ref Command1{*this, "Command1"};
  common::Countdown countdown_;
};

}  // namespace

void registerZiruvu(forms::Registry& registry) { registry.add<Form68>("Form68"); }

}  // namespace games::words
