// Form39, the stock grid: 30 stocks by 35 days of change codes shown as
// colours, today's codes typed on the right, and "Aggiorna" that moves the
// days one place to the left and saves the file of the current data set.

#include <array>
#include <string>

#include "common/handover.h"
#include "common/portfolio_mode.h"
#include "common/refusal.h"
#include "common/typed_number.h"
#include "forms/form.h"
#include "forms/run.h"
#include "markets/stock/portfolio.h"
#include "markets/stock/stock_vars.h"
#include "markets/stock/stock_windows.h"

namespace markets::stock {

namespace {

constexpr forms::Colour kOlive = 0x00004040;
constexpr forms::Colour kGrey = 0x00808080;

struct LegendLabel {
  int code;
  int index;  // codes 5 and 6 swap their element numbers
  const char* caption;
};
constexpr std::array<LegendLabel, 9> kLegend = {{
    {1, 0, "oltre - 3 digita 1"},
    {2, 1, "oltre - 2 digita 2"},
    {3, 2, "oltre - 1 digita 3"},
    {4, 3, "oltre - 0 digita 4"},
    {5, 5, " 0 digita 5"},
    {6, 4, "oltre +0 digita 6"},
    {7, 6, "oltre +1 digita 7"},
    {8, 7, "oltre +2 digita 8"},
    {9, 8, "oltre +3 digita 9"},
}};

double rowTop(int stock) { return 840 + 240 * (stock - 1); }

constexpr double kClientHeight = 8730;
constexpr double kNoticeTop = kClientHeight + 30, kNoticeHeight = 615;

class Form39 final : public forms::Form {
 public:
  explicit Form39(forms::Run& run) : Form(run, "Form39") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("BORSA VALORI").client(10980, kClientHeight).position(945, 690).back(kOlive);
    for (const LegendLabel& l : kLegend) {
      d.label("Label1", l.index).rect(120 + 1200 * (l.code - 1), 120, 975, 615).caption(l.caption)
          .colours(l.code == 5 ? kGrey : kWhite, *changeCodeColour(l.code)).border().centred()
          .font("MS Sans Serif", 9.75, true);
    }
    for (int s = 1; s <= kStocks; ++s)
      d.textBox("Text1", s - 1).rect(120, rowTop(s), 1695, 285).back(kLightYellow).centred();
    for (int s = 1; s <= kStocks; ++s)
      for (int day = 1; day <= kDays; ++day)
        d.textBox("Text2", cellOf(s, day)).rect(1800 + 240 * (day - 1), rowTop(s), 255, 285).back(kBlack);
    for (int s = 1; s <= kStocks; ++s) d.textBox("Text3", s).rect(10440, rowTop(s), 495, 285).text("0").centred();

    const auto button = [&](const char* name, double left, double width, const char* caption) -> forms::ControlSpec& {
      return d.button(name).rect(left, 8160, width, 495).caption(caption).font("MS Sans Serif", 12);
    };
    button("Command6", 120, 1695, "Torna al menu")
        .onClickDo([this] { common::replaceUnloadingFirst(*this, "Form61"); });
    button("Command4", 2280, 1815, "Zona calcoli").onClickDo([this] { common::openOver(*this, "Form40"); });
    button("Command5", 4560, 1815, "Correzione").onClickDo([this] { common::replaceUnloadingFirst(*this, "Form41"); });
    button("Command7", 6840, 1815, "Istruzioni").onClickDo([this] { instructions(); });
    button("Command3", 9120, 1815, "Aggiorna").onClickDo([this] {
      update();
      fitNotice();
    });

    // A file that cannot be used or a press that is refused says why here,
    // in a band of its own below the buttons: the design leaves no room
    // that covers nothing, and the legend above is what the user needs
    // while reading it. A click on it, or the next press, puts it away.
    d.label("Label2").rect(120, kNoticeTop, 10740, kNoticeHeight).colours(kWhite, kMessageRed).border().centred()
        .font("MS Sans Serif", 9.75, true).hidden().onClickDo([this] {
          refusal.hide();
          fitNotice();
        });
  }

  void onLoad() override {
    for (int c = 1; c <= kCells; ++c) Text2(c).setBackColor(kBlack);
    for (int s = 1; s <= kStocks; ++s) Text3(s).setText("0");
    const ModeRow& row = modeRow(common::portfolioMode(run()));
    if (row.gridCaption) setCaption(row.gridCaption);
    const Loaded loaded = loadPortfolio(run(), Text1);
    file_ = loaded.file;
    if (!loaded.message.empty()) refusal.show(loaded.message);
    fitNotice();
    paint();
  }

 private:
  StockVars& vars() { return run().vars<StockVars>(); }

  // Cells whose code has no colour keep the one they have.
  void paint() {
    const StockVars& v = vars();
    for (int c = 1; c <= kCells; ++c)
      if (const auto colour = changeCodeColour(v.StockGrid[static_cast<std::size_t>(c)]))
        Text2(c).setBackColor(*colour);
  }

  // The window is the design's size, and grows by the notice's band while
  // the notice shows.
  void fitNotice() { setClientHeight(Label2->visible() ? kNoticeTop + kNoticeHeight + 120 : kClientHeight); }

  void instructions() {
    if (const char* window = modeRow(common::portfolioMode(run())).instructions) common::openOver(*this, window);
  }

  // Every box is read, and the file written, before anything changes.
  void update() {
    refusal.hide();
    DayCodes today{};
    for (int s = 1; s <= kStocks; ++s) {
      const auto code = common::parseTypedInt16(Text3(s).text());
      if (!code) {
        refusal.show("Titolo " + std::to_string(s) + ", codice di oggi: " + codeHint(code.error));
        return;
      }
      today[static_cast<std::size_t>(s)] = code.value;
    }
    if (savePortfolio(run(), shiftedIn(vars().StockGrid, today), Text1, file_, refusal, false) ==
        PortfolioSave::Refused)
      return;
    paint();
    for (int s = 1; s <= kStocks; ++s) Text3(s).setText("0");
  }

  forms::ArrayRef Text1{*this, "Text1"};
  forms::ArrayRef Text2{*this, "Text2"};
  forms::ArrayRef Text3{*this, "Text3"};
  forms::Ref Label2{*this, "Label2"};
  common::Refusal refusal{*this, "Label2"};
  // The file read at load: "Aggiorna" saves to it whatever the mode is now.
  DataFile file_;
};

}  // namespace

Loaded loadPortfolio(forms::Run& run, const forms::ArrayRef& nameBoxes) {
  StockVars& v = run.vars<StockVars>();
  Portfolio p;
  const Loaded loaded = readPortfolio(run.driveC(), common::portfolioMode(run), p);
  v.StockGrid = p.grid;
  for (int s = 1; s <= kStocks; ++s) {
    const std::string& name = p.names[static_cast<std::size_t>(s)];
    nameBoxes(s - 1).setText(name);
    v.StockNames[static_cast<std::size_t>(s)] = name;
  }
  return loaded;
}

PortfolioSave savePortfolio(forms::Run& run, const Grid& grid, const forms::ArrayRef& nameBoxes, DataFile& file,
                            common::Refusal& refusal, bool brief) {
  Names names;
  for (int s = 1; s <= kStocks; ++s) {
    const std::string& name = nameBoxes(s - 1).text();
    const std::string stock = "Titolo " + std::to_string(s);
    if (!storableName(name)) {
      refusal.show(stock + ": il nome non può contenere virgole o virgolette né cominciare con uno spazio.");
      return PortfolioSave::Refused;
    }
    names[static_cast<std::size_t>(s)] = name;
  }
  int bad = 0;
  std::string unheld;
  const auto lines = portfolioLines(grid, names, file.encoding, &bad, &unheld);
  if (!lines) {
    refusal.show("Titolo " + std::to_string(bad) + ": il nome contiene \"" + unheld +
                 "\", che il file (scritto come su Windows) non può contenere.");
    return PortfolioSave::Refused;
  }
  // A line the next load could not take is not written: the name's bytes
  // as the file holds them, not as the box does.
  for (int s = 1; s <= kStocks; ++s)
    if (lines->lines()[static_cast<std::size_t>(kCells + s - 1)].size() > forms::kMaxLine) {
      refusal.show("Titolo " + std::to_string(s) + ": il nome è troppo lungo.");
      return PortfolioSave::Refused;
    }
  if (const int s = nameNotReadBack(*lines, names); s != 0) {
    refusal.show("Titolo " + std::to_string(s) + ": il nome non si rileggerebbe dal file come è scritto.");
    return PortfolioSave::Refused;
  }
  const Saved saved = saveValues(run.driveC(), file, *lines);
  if (!saved.message.empty()) refusal.show(brief ? saved.brief : saved.message);
  if (!saved.done) return PortfolioSave::Refused;
  run.vars<StockVars>().StockGrid = grid;
  return saved.message.empty() ? PortfolioSave::Saved : PortfolioSave::SavedWithNotice;
}

std::string codeHint(forms::NumberError error) {
  return error == forms::NumberError::OutOfRange ? "scrivi un numero da -32768 a 32767."
                                                 : "scrivi un numero intero.";
}

void registerGridWindow(forms::Registry& registry) { registry.add<Form39>("Form39"); }

}  // namespace markets::stock
