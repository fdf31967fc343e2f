// Form37, SUPERENALOTTO "Probabilità uscita numeri": ninety weight boxes
// that show the weights kept for the run and store them again on
// "Torna alla schermata precedente".

#include <string>

#include "betting/betting.h"
#include "betting/betting_vars.h"
#include "betting/superenalotto.h"
#include "common/handover.h"
#include "common/refusal.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"

namespace betting {

namespace {

using namespace superenalotto;

namespace plain = forms::plain;

// The window holds no weights of its own. onLoad fills the boxes from NumberWeights in
// BettingVars, and store sends their text back through storeWeights, closing the window if that
// succeeds.
class Form37 final : public forms::Form {
 public:
  explicit Form37(forms::Run& run) : Form(run, "Form37") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("SUPERENALOTTO - Probabilità uscita numeri").client(12675, 7905).position(105, 390)
        .back(plain::LightBlue);
    // Fifteen numbers to a row, six rows. The integer division picks the row and the remainder the
    // place in it: 32 gives 31 % 15 = 1 and 31 / 15 = 2, so left 960 and row offset 2400. The
    // caption labels are indexed from 0 and the text boxes from 1, so that Text1(n) is the box of
    // number n.
    for (int n = 1; n <= kNumbers; ++n) {
      const double left = 120 + 840 * ((n - 1) % 15);
      const double row = 1200 * ((n - 1) / 15);
      d.label("Label1", n - 1).rect(left, 240 + row, 615, 375).caption(std::to_string(n))
          .colours(plain::White, plain::Blue)
          .border().centred().font("MS Sans Serif", 12, true);
      d.textBox("Text1", n).rect(left, 600 + row, 615, 420).centred().font("MS Sans Serif", 12);
    }
    const forms::Font button = forms::font("MS Sans Serif", 13.5);
    d.button("Command1").rect(120, 7320, 3975, 495).caption("Istruzioni").font(button)
        .onClickDo([this] { common::openOver(*this, "Form13"); });
    d.button("Command2").rect(5880, 7320, 6615, 495).caption("Torna alla schermata precedente").font(button)
        .onClickDo([this] { store(); });
    // Why a store was refused, in the strip above the buttons.
    d.label("Label2").rect(120, 7050, 12435, 255).colours(plain::White, plain::Red).centred()
        .font("MS Sans Serif", 9.75, true).hidden();
  }

  void onLoad() override {
    const Weights& w = run().vars<BettingVars>().NumberWeights;
    for (int n = 1; n <= kNumbers; ++n) Text1(n).setText(forms::formatInt(w[static_cast<std::size_t>(n)]));
  }

 private:
  // Hides the message of an earlier refusal first, so that it does not linger over boxes since
  // corrected.
  void store() {
    refusal.hide();
    WeightTexts texts;
    for (int n = 1; n <= kNumbers; ++n) texts[static_cast<std::size_t>(n)] = Text1(n).text();
    // A nonzero result is the number of the first unreadable box, and the message names it.
    // Returning here skips Unload, so the window stays open with what was typed.
    if (const int bad = storeWeights(texts, run().vars<BettingVars>().NumberWeights)) {
      refusal.notAWholeNumber("Peso del numero " + std::to_string(bad));
      return;
    }
    Unload();
  }

  forms::ArrayRef Text1{*this, "Text1"};
  common::Refusal refusal{*this, "Label2"};
};

}  // namespace

void registerSuperenalotto(forms::Registry& registry) { registry.add<Form37>("Form37"); }

}  // namespace betting
