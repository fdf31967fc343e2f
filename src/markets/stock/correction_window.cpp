// Form41, the correction: every code of the data set in its own box, laid
// out like the grid, and "Fatto" that saves them all and reopens the grid.

#include <string>

#include "common/handover.h"
#include "common/portfolio_mode.h"
#include "common/refusal.h"
#include "common/typed_number.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"
#include "markets/stock/portfolio.h"
#include "markets/stock/stock_vars.h"
#include "markets/stock/stock_windows.h"

namespace markets::stock {

namespace {

double rowTop(int stock) { return 240 + 240 * (stock - 1); }

class Form41 final : public forms::Form {
 public:
  explicit Form41(forms::Run& run) : Form(run, "Form41") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("CORREZIONE").client(10965, 8730).position(405, 1200).back(kBlack);
    for (int s = 1; s <= kStocks; ++s)
      d.textBox("Text1", s - 1).rect(480, rowTop(s), 1695, 285).back(kLightYellow).centred();
    for (int s = 1; s <= kStocks; ++s)
      for (int day = 1; day <= kDays; ++day)
        d.textBox("Text2", cellOf(s, day)).rect(2160 + 240 * (day - 1), rowTop(s), 255, 285);
    d.button("Command1").rect(480, 7800, 4095, 615).caption("Istruzioni").font("MS Sans Serif", 18)
        .onClickDo([this] { common::openOver(*this, "Form46"); });
    d.button("Command2").rect(6480, 7800, 4095, 615).caption("Fatto").font("MS Sans Serif", 18)
        .onClickDo([this] { save(); });
    // Why "Fatto" was refused, or why the file could not be used: one line
    // between the boxes and the buttons.
    d.label("Label1").rect(480, 7500, 10095, 285).colours(kWhite, kMessageRed).centred().hidden()
        .onClickDo([this] { refusal.hide(); });
  }

  void onLoad() override {
    for (int c = 1; c <= kCells; ++c) Text2(c).setBackColor(kWhite);
    const ModeRow& row = modeRow(common::portfolioMode(run()));
    if (row.correctionCaption) setCaption(row.correctionCaption);
    const Loaded loaded = loadPortfolio(run(), Text1);
    file_ = loaded.file;
    if (!loaded.brief.empty()) refusal.show(loaded.brief + " \"Fatto\" torna alla griglia senza salvare.");
    // A file that could not be read leaves the boxes empty.
    if (file_.state == FileState::Ok)
      for (int c = 1; c <= kCells; ++c)
        Text2(c).setText(forms::formatInt(vars().StockGrid[static_cast<std::size_t>(c)]));
  }

 private:
  StockVars& vars() { return run().vars<StockVars>(); }

  void save() {
    refusal.hide();
    // A file that could not be read showed nothing to correct, and an
    // unreadable one must not be replaced: back to the grid as it is.
    if (file_.state != FileState::Ok) {
      common::replaceUnloadingFirst(*this, "Form39");
      return;
    }
    Grid grid{};
    for (int s = 1; s <= kStocks; ++s) {
      for (int day = 1; day <= kDays; ++day) {
        const int c = cellOf(s, day);
        const auto code = common::parseTypedInt16(Text2(c).text());
        if (!code) {
          refusal.show("Titolo " + std::to_string(s) + ", giorno " + std::to_string(day) + ": " +
                       codeHint(code.error));
          return;
        }
        grid[static_cast<std::size_t>(c)] = code.value;
      }
    }
    // Saved with a notice (the disk did not confirm it): the window stays to
    // say so, and "Fatto" again saves and goes back.
    if (savePortfolio(run(), grid, Text1, file_, refusal, true) != PortfolioSave::Saved) return;
    common::replaceUnloadingFirst(*this, "Form39");
  }

  forms::ArrayRef Text1{*this, "Text1"};
  forms::ArrayRef Text2{*this, "Text2"};
  common::Refusal refusal{*this, "Label1"};
  // The file read at load, to which "Fatto" saves.
  DataFile file_;
};

}  // namespace

void registerCorrectionWindow(forms::Registry& registry) { registry.add<Form41>("Form41"); }

}  // namespace markets::stock
