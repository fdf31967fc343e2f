// Form72, "FTSEMIB ex FIB": the diary of trading days. Nine hourly slots
// take a class each, four boxes the next day's prices; SALVA stores the day
// and rewrites the diary file; a stored day can be brought back, corrected
// and stored again; three forecasts look up the stored days that match.

#include <array>
#include <optional>
#include <string>

#include "common/handover.h"
#include "common/refusal.h"
#include "common/typed_number.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"
#include "markets/stock/ftse.h"
#include "markets/stock/stock_vars.h"
#include "markets/stock/stock_windows.h"

namespace markets::stock {

namespace {

constexpr forms::Colour kGround = 0x00E0E0E0;
constexpr forms::Colour kPanel = forms::sys::TitleBarText;
constexpr forms::Colour kFace = forms::sys::ButtonFace;
constexpr forms::Colour kGreen = 0x0000C000;
constexpr forms::Colour kRed = 0x000000FF;
constexpr const char* kFont = "MS Sans Serif";

constexpr std::array<const char*, kSlots> kSlotHeadings = {"9 - 10",  "10 - 11", "11 - 12", "12- 13",    "13 - 14",
                                                           "14 - 15", "15 - 16", "16 - 17", "17 - 17.30"};
// The four labels of a slot, top to bottom, and the code each stands for.
constexpr std::array<const char*, 4> kSlotCaptions = {"oltre +50", "fino +50", "fino -50", "oltre -50"};
constexpr std::array<double, 4> kSlotTops = {960, 1320, 1800, 2160};

// The colours of a slot's four labels for codes 1..4.
std::array<forms::Colour, 4> slotColours(int code) {
  switch (code) {
    case 4: return {kGreen, kGreen, kFace, kFace};
    case 3: return {kFace, kGreen, kFace, kFace};
    case 2: return {kFace, kFace, kRed, kFace};
    default: return {kFace, kFace, kRed, kRed};
  }
}

constexpr std::array<const char*, 4> kPriceNames = {"apertura", "+ alto", "+ basso", "chiusura"};

struct ForecastButton {
  const char* name;
  const char* caption;
  Forecast kind;
  int bar;  // Label40 element
  const char* marker;
};
constexpr std::array<ForecastButton, 3> kForecasts = {{
    {"Command2", "PREVISIONE Totale", Forecast::AllSlots, 3, "Shape2"},
    {"Command3", "PREVISIONE Inizio", Forecast::OpeningSlots, 4, "Shape3"},
    {"Command4", "PREVISIONE Fine", Forecast::ClosingSlots, 5, "Shape4"},
}};
constexpr std::array<double, 3> kForecastTops = {3240, 3840, 4440};
constexpr std::array<double, 3> kBarTops = {3480, 4080, 4680};

class Form72 final : public forms::Form {
 public:
  explicit Form72(forms::Run& run) : Form(run, "Form72") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("FTSEMIB ex FIB").client(11775, 6435).position(405, 1200).back(kGround);
    d.shape("Shape1", 0).rect(240, 600, 11295, 2175).fill(kPanel).back(kPanel).borderColour(kPanel);
    d.shape("Shape1", 1).rect(240, 3000, 11295, 2055).fill(kPanel).back(kPanel).borderColour(kPanel);

    d.button("Command8").rect(240, 240, 1335, 255).caption("Correzione").font(kFont, 9.75)
        .onClickDo([this] { askCorrection(); });
    d.button("Command9").rect(240, 240, 3495, 255).caption("Digita il n. del giorno da correggere e premi qui")
        .hidden().onClickDo([this] { loadForCorrection(); });
    d.textBox("Text2").rect(3840, 240, 495, 285).text("0").centred().hidden();
    d.button("Command10").rect(4680, 240, 975, 255).caption("Istruzioni").hidden()
        .onClickDo([this] { common::openOver(*this, "Form77"); });
    // One pixel wider, to the left, than the designer's 1335: the face that
    // stands for MS Sans Serif sets this caption 89.1 pixels wide.
    d.label("Label37", 9).rect(9225, 240, 1350, 255).caption("giorni memorizzati").back(kGround).centred();
    d.label("Label38").rect(10560, 240, 975, 255).caption("0").back(kPanel).border().centred();

    for (int s = 1; s <= kSlots; ++s) {
      const double left = 360 + 960 * (s - 1);
      d.label("Label37", s - 1).rect(left, 720, 975, 255).caption(kSlotHeadings[static_cast<std::size_t>(s - 1)])
          .back(kPanel).centred();
      for (int r = 1; r <= 4; ++r) {
        d.label("Label" + std::to_string(4 * (s - 1) + r))
            .rect(left, kSlotTops[static_cast<std::size_t>(r - 1)], 975, 375)
            .caption(kSlotCaptions[static_cast<std::size_t>(r - 1)]).back(kFace).border().centred().font(kFont, 9.75)
            .onClickDo([this, s, code = 5 - r] { selectSlot(s, code); });
      }
    }

    d.label("Label37", 21).rect(9720, 720, 1695, 255).caption("GIORNO DOPO").back(kPanel).centred();
    for (int i = 0; i < 4; ++i) {
      const double top = 960 + 240 * i;
      d.label("Label37", 10 + i).rect(9600, top, 855, 255).caption(kPriceNames[static_cast<std::size_t>(i)])
          .back(kPanel).centred();
      d.textBox("Text1", i).rect(10440, top, 975, 285).text("0").centred();
    }
    d.button("Command1").rect(9720, 2040, 1695, 495).caption("SALVA").font(kFont, 9.75).onClickDo([this] { save(); });

    for (std::size_t i = 0; i < kForecasts.size(); ++i) {
      const ForecastButton& f = kForecasts[i];
      auto& b = d.button(f.name).rect(360, kForecastTops[i], 4575, 495).caption(f.caption).font("Arial", 14.25)
                    .onClickDo([this, i] { runForecast(kForecasts[i]); });
      if (i == 0) b.back(forms::sys::InactiveBorder);
      d.shape(f.marker).rect(4920, kForecastTops[i], 135, 495).shape(forms::ShapeKind::RoundedRectangle)
          .fill(0x00000080).borderColour(0x00000080).back(0x000000C0).hidden();
    }
    d.label("Label37", 17).rect(5400, 3120, 2055, 255).caption("attendibilità").back(kPanel).centred()
        .font(kFont, 9.75);
    for (int i = 0; i < 3; ++i) {
      const double top = kBarTops[static_cast<std::size_t>(i)];
      d.label("Label37", 18 + i).rect(5160, top, 255, 255).caption("%").back(kPanel).centred().font(kFont, 9.75);
      d.label("Label40", i).rect(5400, top, 2055, 255).back(kPanel).border().centred();
    }
    for (int i = 0; i < 3; ++i)
      d.label("Label40", 3 + i).rect(5400, kBarTops[static_cast<std::size_t>(i)], 135, 255)
          .colours(forms::sys::HighlightText, forms::sys::Desktop).border().centred().font("Arial", 8.25);
    d.label("Label37", 14).rect(7680, 3480, 1815, 255).caption("max dall'apertura").back(kPanel).centred()
        .font(kFont, 9.75);
    d.label("Label37", 15).rect(7560, 4080, 2055, 255).caption("min. dall'apertura").back(kPanel).centred()
        .font(kFont, 9.75);
    d.label("Label37", 16).rect(7560, 4680, 2055, 255).caption("diff. apertura-chiusura").back(kPanel).centred()
        .font(kFont, 9.75);
    d.label("Label37", 22).rect(9720, 3120, 735, 255).caption("ultimo").back(kPanel).centred();
    d.label("Label37", 23).rect(10560, 3120, 735, 255).caption("media").back(kPanel).centred();
    const std::array<std::pair<int, double>, 6> results = {{
        {0, 9720}, {1, 9720}, {2, 9720}, {6, 10560}, {3, 10560}, {4, 10560}}};
    for (std::size_t i = 0; i < results.size(); ++i)
      d.label("Label39", results[i].first).rect(results[i].second, 3360 + 600 * static_cast<double>(i % 3), 735, 375)
          .caption("0").border().centred().font(kFont, 12);
    d.label("Label39", 5).rect(10680, 2880, 495, 255).caption("0").border().centred().font(kFont, 9.75);

    // A file that could not be used, or a press refused, says why here.
    d.label("Label41").rect(240, 5100, 11295, 495).colours(kWhite, kMessageRed).border().centred().hidden()
        .onClickDo([this] { refusal.hide(); });

    d.button("Command11").rect(240, 5640, 2415, 495).caption("Presentazione").font(kFont, 13.5)
        .onClickDo([this] { common::openOver(*this, "Form75"); });
    d.button("Command5").rect(3000, 5640, 2655, 495).caption("Zona  studio").font(kFont, 13.5)
        .onClickDo([this] { common::openOver(*this, "Form74"); });
    d.button("Command7").rect(6000, 5640, 2415, 495).caption("Zona previsione").font(kFont, 13.5)
        .onClickDo([this] { common::openOver(*this, "Form76"); });
    d.button("Command6").rect(9120, 5640, 2415, 495).caption("Menu iniziale").font(kFont, 13.5)
        .onClickDo([this] { common::replace(*this, "Form61"); });
  }

  void onLoad() override {
    const Loaded loaded = readFtse(run().driveC(), table_);
    file_ = loaded.file;
    counted_ = loaded.file.stamp;
    if (!loaded.message.empty()) refusal.show(loaded.message);
    Label38->setCaption(forms::formatInt(storedDays(table_)));
    correctionFlag_ = 0;
  }

 private:
  SlotCodes& current() { return run().vars<StockVars>().CurrentFtseDay; }
  int storedCount() { return forms::parseInt16(Label38->caption()).valueOr(0); }

  void colourSlot(int slot, int code) {
    const auto colours = slotColours(code);
    for (int r = 1; r <= 4; ++r)
      control("Label" + std::to_string(4 * (slot - 1) + r)).setBackColor(colours[static_cast<std::size_t>(r - 1)]);
  }

  void selectSlot(int slot, int code) {
    colourSlot(slot, code);
    current()[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(code);
  }

  void askCorrection() {
    Command9->setVisible(true);
    Command10->setVisible(true);
    Text2->setVisible(true);
    Text2->setText(Label38->caption());
  }

  // A stored day 1..the count, or a refusal naming the box.
  std::optional<int> correctionDay() {
    const int n = storedCount();
    const auto p = common::parseTypedInt16(Text2->text());
    if (!p || p.value < 1 || p.value > n) {
      refusal.show(n == 0 ? "Nessun giorno memorizzato da correggere."
                          : "Giorno da correggere: scrivi un numero da 1 a " + std::to_string(n) + ".");
      return std::nullopt;
    }
    return p.value;
  }

  void loadForCorrection() {
    refusal.hide();
    const auto p = correctionDay();
    if (!p) return;
    // The day comes from the file as it stands; a file that cannot be read
    // now leaves the table and the screen as they were, and is not to be
    // replaced by a save until it reads again.
    FtseTable fresh;
    const Loaded loaded = readFtse(run().driveC(), fresh);
    if (loaded.file.state != FileState::Ok) {
      file_ = loaded.file;
      refusal.show(loaded.message);
      return;
    }
    // The count is not taken again: a file that is no longer the one it
    // was counted from (another copy stored a day) would have new days
    // stored over its own. Nothing changes, and SALVA refuses it too.
    if (!counted_.sameFileAs(loaded.file.stamp)) {
      refusal.show(changedBeforeRead(file_, "Il giorno " + forms::formatInt(*p) + " non è stato letto"));
      return;
    }
    file_ = loaded.file;
    counted_ = file_.stamp;
    table_ = std::move(fresh);
    const DayRecord& day = table_[static_cast<std::size_t>(*p)];
    for (int k = 1; k <= kSlots; ++k)
      current()[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(day[static_cast<std::size_t>(k)]);
    const Prices prices = pricesOf(day);
    Text1(0).setText(forms::formatInt(prices.open));
    Text1(1).setText(forms::formatInt(prices.high));
    Text1(2).setText(forms::formatInt(prices.low));
    Text1(3).setText(forms::formatInt(prices.close));
    for (int k = 1; k <= kSlots; ++k) {
      const int code = day[static_cast<std::size_t>(k)];
      if (code >= 1 && code <= 4) colourSlot(k, code);
    }
    correctionFlag_ = 1;
  }

  // Every check before the file is written; memory and screen change only
  // once it has been.
  void save() {
    refusal.hide();
    int p = 0;
    if (correctionFlag_ == 1) {
      const auto day = correctionDay();
      if (!day) return;
      p = *day;
    } else {
      p = storedCount() + 1;
      if (p > kPositions) {
        refusal.show("Il diario è pieno: " + std::to_string(kPositions) + " giorni memorizzati.");
        return;
      }
    }
    Prices prices{};
    std::int64_t* const boxes[4] = {&prices.open, &prices.high, &prices.low, &prices.close};
    for (int i = 0; i < 4; ++i) {
      const std::string& text = Text1(i).text();
      const std::string name = kPriceNames[static_cast<std::size_t>(i)];
      if (forms::trimBlanks(text).empty()) {
        refusal.show(name + ": scrivi il prezzo.");
        return;
      }
      // Any whole price of 32 bits: the design "0" and negative values too.
      const auto v = common::parseTypedInt32(text);
      if (!v) {
        refusal.show(name + (v.error == forms::NumberError::OutOfRange
                                 ? ": scrivi un prezzo intero da -2147483648 a 2147483647."
                                 : ": scrivi un prezzo intero."));
        return;
      }
      *boxes[i] = v.value;
    }
    if (const int far = priceBeyondReach(prices); far != 0) {
      refusal.show(std::string(kPriceNames[static_cast<std::size_t>(far)]) +
                   ": troppo lontano dall'apertura (la differenza va da -2147483648 a 2147483647).");
      return;
    }
    const DayRecord day = dayRecord(current(), prices, p);
    const Saved saved = saveValues(run().driveC(), file_, ftseLines(table_, p, day));
    if (!saved.done) {
      refusal.show(saved.message);
      return;
    }
    table_[static_cast<std::size_t>(p)] = day;
    counted_ = file_.stamp;
    if (correctionFlag_ != 1) Label38->setCaption(forms::formatInt(p));
    clearScreen();
    correctionFlag_ = 0;
    // Saved, with something more to say (the disk did not confirm it).
    if (!saved.message.empty()) refusal.show(saved.message);
  }

  void clearScreen() {
    Command9->setVisible(false);
    Command10->setVisible(false);
    Text2->setVisible(false);
    for (const ForecastButton& f : kForecasts) {
      control(f.marker).setVisible(false);
      Label40(f.bar).setCaption("");
      Label40(f.bar).setWidth(barWidth(0));
    }
    for (int i = 0; i <= 6; ++i) Label39(i).setCaption("0");
    for (int l = 1; l <= 4 * kSlots; ++l) control("Label" + std::to_string(l)).setBackColor(kFace);
    for (int i = 0; i < 4; ++i) Text1(i).setText("");
  }

  void runForecast(const ForecastButton& f) {
    refusal.hide();
    const auto r = forecast(f.kind, table_, storedCount(), current());
    if (!r) {
      refusal.show("Nessun giorno memorizzato: non c'è nulla da confrontare.");
      return;
    }
    Label40(f.bar).setWidth(barWidth(r->best));
    Label40(f.bar).setCaption(forms::formatInt(barPercent(r->best)));
    Label39(6).setCaption(forms::formatInt(r->average[0]));
    Label39(5).setCaption(forms::formatInt(r->days));
    Label39(3).setCaption(forms::formatInt(r->average[1]));
    Label39(4).setCaption(forms::formatInt(r->average[2]));
    Label39(0).setCaption(forms::formatInt(r->last[0]));
    Label39(1).setCaption(forms::formatInt(r->last[1]));
    Label39(2).setCaption(forms::formatInt(r->last[2]));
    for (const ForecastButton& other : kForecasts) control(other.marker).setVisible(&other == &f);
  }

  forms::Ref Command9{*this, "Command9"};
  forms::Ref Command10{*this, "Command10"};
  forms::Ref Text2{*this, "Text2"};
  forms::Ref Label38{*this, "Label38"};
  forms::ArrayRef Text1{*this, "Text1"};
  forms::ArrayRef Label39{*this, "Label39"};
  forms::ArrayRef Label40{*this, "Label40"};
  common::Refusal refusal{*this, "Label41"};
  // The diary, positions 0..5000, and whether SALVA overwrites a stored day.
  FtseTable table_ = emptyFtseTable();
  std::int16_t correctionFlag_ = 0;
  // The diary as last read, to which SALVA saves.
  DataFile file_;
  // The file that the table and the count stand for: the one the load read,
  // or the last SALVA wrote.
  forms::FileStamp counted_;
};

}  // namespace

void registerFtseWindow(forms::Registry& registry) { registry.add<Form72>("Form72"); }

}  // namespace markets::stock
