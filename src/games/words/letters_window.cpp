// Form66, "Gioco delle Lettere": ten rounds of three drawn letters against a
// countdown of 15 to 30 seconds; "STOP" banks the seconds left, and the
// player's own verdict "Impossibile o sbagliata" voids a closed round so
// that it is played again. Which letters may be drawn is the colour of
// their toggles alone.

#include <array>
#include <cstdint>
#include <string>

#include "common/countdown.h"
#include "common/handover.h"
#include "common/refusal.h"
#include "common/toggle_cells.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"
#include "games/words/letters.h"
#include "games/words/round_countdown.h"
#include "games/words/score_boxes.h"
#include "games/words/words_windows.h"

namespace games::words {

namespace {

using namespace letters;

constexpr forms::Colour kGround = 0x00404040;
constexpr forms::Colour kBand = 0x00808080;
constexpr forms::Colour kAllowed = 0x0080FF80;
constexpr forms::Colour kExcluded = 0x008080FF;
namespace plain = forms::plain;
constexpr std::int16_t kDefaultSeconds = 15;
constexpr int kTotalBox = 20;

// The seconds buttons: Command5 "15" to Command8 "30".
struct SecondsButton {
  int command;
  std::int16_t seconds;
  double left;
};
constexpr std::array<SecondsButton, 4> kSecondsButtons = {{{5, 15, 7560}, {6, 20, 8160}, {7, 25, 8760}, {8, 30, 9360}}};

// Letter n (1 = "A") is toggled by the label numbered n + 1.
std::string toggleName(int n) { return "Label" + std::to_string(n + 1); }

class Form66 final : public forms::Form {
 public:
  explicit Form66(forms::Run& run)
      : Form(run, "Form66"),
        countdown_(*this, CountdownSeconds, roundCountdown([this] { timedOut(); }), "Label122") {}

  std::int16_t ChosenSeconds = 0;
  std::int16_t DistinctLetters = 0;
  std::int16_t RoundNumber = 0;
  std::int16_t CountdownSeconds = 0;

 protected:
  void design(forms::Design& d) override {
    d.caption("Gioco delle Lettere").client(10110, 6180).back(kGround);
    const forms::Font arial975 = forms::font("Arial", 9.75, true);

    d.shape("Shape1").rect(240, 120, 9615, 975).fill(kBand).borderColour(kBand);
    d.label("Label28").rect(2760, 240, 4215, 255).caption("Esclusione lettere")
        .colours(forms::sys::HighlightText, kBand).centred().font("Arial", 11.25, true);
    for (int n = 1; n <= kLetters; ++n) {
      d.label(toggleName(n)).rect(360 + 360 * (n - 1), 600, 375, 375).caption(std::string(1, letterOf(n)))
          .back(kAllowed).border().centred().font("MS Sans Serif", 12, true)
          .onClickDo([this, n] { common::toggleColourCell(control(toggleName(n)), kAllowed, kExcluded); });
    }
    for (int i = 0; i < kDrawn; ++i)
      d.label("Label1", i).rect(600 + 2040 * i, 1320, 1815, 2175).border().centred().font("Arial", 96, true);

    d.label("Label122").rect(7560, 1320, 2295, 1335).caption("15").border().centred().font("Arial", 60, true);
    for (const SecondsButton& b : kSecondsButtons)
      d.button("Command" + std::to_string(b.command)).rect(b.left, 2760, 495, 225)
          .caption(forms::formatInt(b.seconds)).font("MS Sans Serif", 9.75)
          .onClickDo([this, b] { chooseSeconds(b.seconds); });
    d.button("Command9").rect(7560, 3240, 2295, 855).caption("STOP").font("MS Sans Serif", 24, true)
        .onClickDo([this] { stop(); });
    d.button("Command1").rect(600, 3720, 5895, 615).caption("VAI").font("MS Sans Serif", 13.5, true)
        .onClickDo([this] { go(); });
    d.button("Command10").rect(600, 4440, 3855, 255).caption("Impossibile o sbagliata").font("Arial", 9, true)
        .onClickDo([this] { voidRound(); });
    d.check("Check1").rect(4680, 4440, 2055, 255).caption("Lettere diverse")
        .colours(forms::sys::HighlightText, kGround).font(arial975)
        .onClickDo([this] { DistinctLetters = Check1->value() == 1 ? 1 : 0; });
    // Why "VAI" drew nothing.
    d.label("Label30").rect(600, 4740, 7215, 375).colours(plain::Yellow, kGround).font("Arial", 9, true).hidden();

    const auto score = [&](int index) -> forms::ControlSpec& {
      return d.label("Label29", index).colours(plain::White, kGround).centred();
    };
    score(0).rect(240, 5160, 495, 255).caption("1").font("MS Sans Serif", 9.75);
    for (int i = 11; i <= 19; ++i)
      score(i).rect(840 + 600 * (i - 11), 5160, 495, 255).caption(forms::formatInt(i - 9)).font("MS Sans Serif", 9.75);
    for (int i = 1; i <= kRounds; ++i)
      score(i).rect(240 + 600 * (i - 1), 5520, 495, 375).caption("0").border().font("MS Sans Serif", 12, true);
    score(21).rect(6480, 5160, 735, 255).caption("Totale").font("MS Sans Serif", 9.75);
    score(kTotalBox).rect(6480, 5520, 735, 375).caption("0").border().font("MS Sans Serif", 12, true);

    d.button("Command4").rect(7920, 4560, 1935, 375).caption("Nuova partita").font(arial975)
        .onClickDo([this] { newGame(); });
    d.button("Command2").rect(7920, 5040, 1935, 375).caption("Come si gioca").font("Arial", 9, true)
        .onClickDo([this] { common::openOver(*this, "Form67"); });
    d.button("Command3").rect(7920, 5520, 1935, 375).caption("Menu iniziale").font(arial975)
        .onClickDo([this] { common::replace(*this, "Form10"); });
    countdown_.addTimers(d);
  }

  void onLoad() override {
    CountdownSeconds = kDefaultSeconds;
    ChosenSeconds = kDefaultSeconds;
    Label122->setCaption(forms::formatInt(kDefaultSeconds));
    DistinctLetters = 0;
    RoundNumber = 0;
    phase_ = Phase::Idle;
  }

 private:
  // Where the round in play stands. "STOP" closes only an open round, and
  // only a closed one may be voided, so no press can write into another
  // round's box.
  enum class Phase { Idle, Counting, TimedOut, Closed };

  bool inGame() const { return RoundNumber >= 1 && RoundNumber <= kRounds; }

  Allowed allowed() {
    Allowed a{};
    for (int n = 1; n <= kLetters; ++n)
      a[static_cast<std::size_t>(n - 1)] = control(toggleName(n)).backColor() == kAllowed;
    return a;
  }

  void record(std::int16_t points) {
    if (!inGame()) return;
    Label29(RoundNumber).setBackColor(plain::Green);
    Label29(RoundNumber).setCaption(forms::formatInt(points));
    recomputeTotal();
  }

  void recomputeTotal() { showTotal<kRounds>(Label29, Label29(kTotalBox)); }

  // A round box as it is before its round is played.
  void clearBox(int round) {
    Label29(round).setBackColor(kGround);
    Label29(round).setCaption("0");
  }

  void go() {
    refusal_.hide();
    if (RoundNumber < kRounds) {
      const Allowed allowedNow = allowed();
      const bool distinct = DistinctLetters == 1;
      // A draw that could never succeed is not started: the round stays
      // to be played once enough letters are allowed.
      if (const Feasibility f = feasibility(allowedNow, distinct); f != Feasibility::Ok) {
        refusal_.show(refusalText(f));
        return;
      }
      const Draw drawn = *drawLetters(run().random(), allowedNow, distinct, [this] { run().reseedFromClock(); });
      ++RoundNumber;
      for (int i = 0; i < kDrawn; ++i)
        Label1(i).setCaption(std::string(1, drawn.letters[static_cast<std::size_t>(i)]));
      countdown_.startAt(ChosenSeconds, true);
      phase_ = Phase::Counting;
    } else {
      // Past the tenth round a press only counts, up to one past the end.
      RoundNumber = kRounds + 1;
    }
    Command1->setEnabled(false);
  }

  void timedOut() {
    record(0);
    phase_ = Phase::TimedOut;
  }

  void stop() {
    if (RoundNumber <= kRounds) {
      Label122->setCaption(forms::formatInt(CountdownSeconds));
      countdown_.stop();
      // A round that ran out keeps its 0 even if a seconds button was
      // pressed since.
      if (phase_ == Phase::Counting || phase_ == Phase::TimedOut) {
        record(phase_ == Phase::Counting ? CountdownSeconds : std::int16_t{0});
        phase_ = Phase::Closed;
      }
    } else {
      Label122->setCaption("fine");
    }
    Command1->setEnabled(true);
  }

  void voidRound() {
    if (phase_ != Phase::Closed || !inGame()) return;
    clearBox(RoundNumber);
    recomputeTotal();
    --RoundNumber;
    phase_ = Phase::Idle;
  }

  void chooseSeconds(std::int16_t v) {
    CountdownSeconds = v;
    ChosenSeconds = v;
    Label122->setCaption(forms::formatInt(CountdownSeconds));
  }

  // The round, the boxes and the count start again; the timers and "VAI" are
  // left as they are, so a running countdown goes on from 15 and, with the
  // round at 0, its end records into no box.
  void newGame() {
    chooseSeconds(kDefaultSeconds);
    RoundNumber = 0;
    for (int i = 1; i <= kRounds; ++i) clearBox(i);
    Label29(kTotalBox).setCaption("0");
    refusal_.hide();
  }

  forms::ArrayRef Label1{*this, "Label1"};
  forms::ArrayRef Label29{*this, "Label29"};
  forms::Ref Label122{*this, "Label122"};
  forms::Ref Command1{*this, "Command1"};
  forms::Ref Check1{*this, "Check1"};
  common::Refusal refusal_{*this, "Label30"};
  Phase phase_ = Phase::Idle;
  common::Countdown countdown_;
};

}  // namespace

void registerLetterGame(forms::Registry& registry) { registry.add<Form66>("Form66"); }

}  // namespace games::words
