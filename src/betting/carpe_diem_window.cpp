// Form58, "CARPE DIEM", Tuesday's game: ten positions turn up clovers or
// walls, and when enough clovers came up seven frames show one random play
// each for SUPERENALOTTO, WIN FOR LIFE, CORSA TRIS, TOTOGOL, TOTOCALCIO,
// TOTIP and LOTTO.

#include <array>
#include <string>
#include <vector>

#include "betting/betting.h"
#include "betting/betting_vars.h"
#include "betting/carpe_diem.h"
#include "betting/pictures.h"
#include "common/handover.h"
#include "common/refusal.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"

namespace betting {

namespace {

using namespace carpe_diem;

namespace plain = forms::plain;
// Builds the CARPE DIEM window and runs its game button. design lays out ten clover and wall
// pairs, two number boxes, the buttons and seven frames whose result labels are numbered within
// control arrays. A press runs drawLuckyCombinations: both boxes are read, old plays are blanked,
// the random source is reseeded, the positions are turned and the clovers counted. If the count
// passes the gate, showPlays writes one drawn set of plays into the labels. The label numbers are
// the only link between layout and plays, so design, clearPlays and showPlays must agree on them.
constexpr forms::Colour kText = forms::sys::ButtonText;

// The cast is explicit because std::array takes an unsigned index. There is no range check: -1
// would become the largest std::size_t.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

struct FrameLook {
  const char* name;
  const char* caption;
  double left, top, width, height;
  forms::Colour back, fore;
  // TOTOCALCIO's caption is as wide as its narrow frame; the face that
  // stands for MS Sans Serif here is wider, so it takes the narrow cut.
  const char* face = "MS Sans Serif";
};
// The layout functions pick their frame by position, 0 for SUPERENALOTTO up to 6 for LOTTO.
// Reordering the entries would put labels into the wrong frames without any compile error.
constexpr std::array<FrameLook, 7> kFrames = {{
    {"Frame1", "SUPERENALOTTO", 360, 3000, 4455, 1215, 0x00FFC0C0, kText},
    {"Frame6", "CORSA TRIS", 360, 4560, 4455, 1815, 0x0000C000, plain::Black},
    {"Frame7", "WIN FOR LIFE", 360, 6720, 4455, 855, 0x000080FF, kText},
    {"Frame2", "TOTOCALCIO", 5160, 3000, 1215, 5775, 0x00FF0000, plain::White, "Arial Narrow"},
    {"Frame3", "TOTOGOL", 6720, 3000, 1455, 3375, 0x00008000, plain::White},
    {"Frame4", "TOTIP", 8520, 2880, 1215, 5895, 0x00FF00FF, plain::Black},
    {"Frame5", "LOTTO", 10080, 3000, 3375, 5775, 0x00000080, plain::White},
}};

// Rows of LOTTO number cells: the caption's top and its first and last cell.
struct LottoRow {
  double top;
  int first, last;
};
// The first five rows, cells 1 to 15, take the play for the drawn wheel; the last four, 16 to 29,
// the play for all wheels. The ranges must follow on without a gap, because showPlays fills them
// by running index. Each top equals that of its caption in lotto, for example 1320 for Ambo with
// cells 2 and 3.
constexpr std::array<LottoRow, 9> kLottoRows = {{
    {840, 1, 1}, {1320, 2, 3}, {1800, 4, 6}, {2280, 7, 10}, {2760, 11, 15},
    {3840, 16, 17}, {4320, 18, 20}, {4800, 21, 24}, {5280, 25, 29},
}};

// Keeps no game state in members: the plays live on as label captions, and the clover count goes
// to BettingVars, which belongs to the run.
class Form58 final : public forms::Form {
 public:
  explicit Form58(forms::Run& run) : Form(run, "Form58") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("\"CARPE DIEM\"").client(13770, 9000).back(plain::DarkGreen);

    // Each wall is listed after its clover, so it lies over it.
    for (int k = 0; k < kPositions; ++k) {
      // Both pictures of a pair are visible until the first press, so the window opens on ten
      // walls. The last pair starts at 360 + 1320 * 9 = 12240 and ends at 13455, inside the width
      // of 13770.
      d.image("Image1", k).rect(360 + 1320 * k, 480, 1215, 975).picture(pictures::kClover).stretch();
      d.image("Image2", k).rect(360 + 1320 * k, 480, 1215, 975).picture(pictures::kBrickWall).stretch();
    }
    d.label("Label6").rect(360, 1920, 975, 615).caption("Grado di difficoltà").colours(plain::White, plain::DarkGreen)
        .centred().font("MS Sans Serif", 12);
    d.textBox("Text1").rect(1440, 1920, 855, 615).text("5").centred().font("MS Sans Serif", 18).tab(1);
    d.label("Label7").rect(2760, 1920, 2175, 735)
        .caption("Numero di quadrifogli usciti per visualizzare le combinazioni")
        .colours(plain::White, plain::DarkGreen)
        .centred().font("MS Sans Serif", 9.75);
    d.textBox("Text2").rect(5040, 1920, 855, 615).text("4").centred().font("MS Sans Serif", 18).tab(2);
    d.button("Command1").rect(6720, 1920, 6735, 615).caption("Premi qui e........Buona Fortuna")
        .font("MS Sans Serif", 13.5).tab(0)
        .onClickDo([this] { drawLuckyCombinations(); });
    d.button("Command2").rect(360, 7920, 4455, 375).caption("Istruzioni").font("MS Sans Serif", 13.5).tab(3)
        .onClickDo([this] { common::openOver(*this, "Form59"); });
    d.button("Command3").rect(360, 8400, 4455, 375).caption("Torna al menu iniziale").font("MS Sans Serif", 13.5)
        .tab(4).onClickDo([this] { common::replaceUnloadingFirst(*this, "Form61"); });
    // Why a press drew nothing, between the positions and the boxes.
    d.label("Label9").rect(360, 1560, 13095, 300).colours(plain::White, plain::Red).centred()
        .font("MS Sans Serif", 9.75, true)
        .hidden();

    for (const FrameLook& f : kFrames)
      d.frame(f.name).rect(f.left, f.top, f.width, f.height).caption(f.caption).colours(f.fore, f.back)
          .font(f.face, 8.25);
    superenalotto(d);
    corsaTris(d);
    winForLife(d);
    totocalcio(d);
    totogol(d);
    totip(d);
    lotto(d);
    // Fourteen spare cells outside the frames, never shown.
    for (int i : spareCells()) d.label("Label3", i).rect(13440, 240, 255, 255).hidden();
  }

 private:
  // Label3 numbers 31 to 37 and 45 to 51, the gaps around the TOTOGOL cells 38 to 44 and 52 to 58.
  // clearPlays writes to these too on its way from 1 to 88, so dropping them here means skipping
  // them there.
  static std::vector<int> spareCells() {
    std::vector<int> out;
    for (int i = 31; i <= 37; ++i) out.push_back(i);
    for (int i = 45; i <= 51; ++i) out.push_back(i);
    return out;
  }

  // A caption in its frame's colours, never changed.
  static forms::ControlSpec& fixed(forms::ControlSpec& l, const FrameLook& f, double size) {
    return l.colours(f.fore, f.back).font("MS Sans Serif", size);
  }
  // Sets no colours, so the cells of CORSA TRIS, WIN FOR LIFE and LOTTO keep the label's defaults;
  // the other four frames use whiteCell for black on white.
  static forms::ControlSpec& cell(forms::ControlSpec& l, double size, bool bold = true) {
    return l.border().centred().font("MS Sans Serif", size, bold);
  }
  static forms::ControlSpec& whiteCell(forms::ControlSpec& l, double size, bool bold = true) {
    return cell(l, size, bold).colours(plain::Black, plain::White);
  }

  void superenalotto(forms::Design& d) {
    const FrameLook& f = kFrames[0];
    // The object from d.inside is held until the function ends, so the labels below belong to the
    // frame and their positions count from its corner, not the window's.
    auto in = d.inside(f.name);
    fixed(d.label("Label1", 0).rect(120, 360, 375, 255).caption("C.1"), f, 9.75);
    fixed(d.label("Label1", 13).rect(120, 840, 375, 255).caption("C.2"), f, 9.75);
    fixed(d.label("Label1", 14).rect(3600, 240, 735, 495).caption("Super Star"), f, 9.75);
    for (int i = 1; i <= 12; ++i) {
      // Restarts the lower row at the left: label 7 gives place 0 and stands at 480 under label 1,
      // label 12 gives place 5 and stands at 2880.
      const int place = i <= 6 ? i - 1 : i - 7;
      whiteCell(d.label("Label1", i).rect(480 + 480 * place, i <= 6 ? 240 : 720, 375, 375), 12, false);
    }
    whiteCell(d.label("Label2").rect(3480, 720, 855, 375), 13.5, false);
  }

  void corsaTris(forms::Design& d) {
    const FrameLook& f = kFrames[1];
    auto in = d.inside(f.name);
    fixed(d.label("Label5", 18).rect(120, 360, 1095, 255).caption("Tris"), f, 9.75);
    fixed(d.label("Label5", 17).rect(120, 840, 1095, 255).caption("Quartè"), f, 9.75);
    fixed(d.label("Label5", 16).rect(120, 1320, 1095, 255).caption("Quintè"), f, 9.75);
    // Rows of 3, 4 and 5 cells, numbered from 55 downwards.
    int label = 55;
    const std::array<std::pair<double, int>, 3> rows = {{{360, 3}, {840, 4}, {1320, 5}}};
    for (const auto& [top, count] : rows)
      for (int j = 0; j < count; ++j) cell(d.label("Label4", label--).rect(1320 + 360 * j, top, 375, 255), 8.25);
  }

  void winForLife(forms::Design& d) {
    const FrameLook& f = kFrames[2];
    auto in = d.inside(f.name);
    fixed(d.label("Label8", 0).rect(120, 360, 615, 495).caption("10 numeri"), f, 8.25).centred();
    for (int i = 1; i <= 10; ++i) cell(d.label("Label8", i).rect(720 + 360 * (i - 1), 360, 375, 375), 12);
  }

  void totocalcio(forms::Design& d) {
    const FrameLook& f = kFrames[3];
    auto in = d.inside(f.name);
    fixed(d.label("Label3", 0).rect(120, 240, 375, 375).caption("C1"), f, 12).centred();
    fixed(d.label("Label3", 29).rect(720, 240, 375, 375).caption("C2"), f, 12).centred();
    // Labels 1 to 14 fill C1 and 15 to 28 fill C2. The remainder restarts the rows: label 15 gives
    // 14 % 14 = 0 and stands level with label 1 at 600.
    for (int i = 1; i <= 28; ++i)
      whiteCell(d.label("Label3", i).rect(i <= 14 ? 120 : 720, 600 + 360 * ((i - 1) % 14), 375, 375), 12);
  }

  void totogol(forms::Design& d) {
    const FrameLook& f = kFrames[4];
    auto in = d.inside(f.name);
    fixed(d.label("Label3", 59).rect(120, 240, 495, 375).caption("C1"), f, 12).centred();
    fixed(d.label("Label3", 30).rect(840, 240, 495, 375).caption("C2"), f, 12).centred();
    // Numbers fall as the rows go down. showPlays counts up from 52 and 38, so the first number of
    // each column stands in its lowest row.
    for (int row = 0; row < 7; ++row) {
      whiteCell(d.label("Label3", 58 - row).rect(120, 600 + 360 * row, 495, 375), 12);
      whiteCell(d.label("Label3", 44 - row).rect(840, 600 + 360 * row, 495, 375), 12);
    }
  }

  void totip(forms::Design& d) {
    const FrameLook& f = kFrames[5];
    auto in = d.inside(f.name);
    fixed(d.label("Label3", 89).rect(120, 240, 375, 375).caption("C1"), f, 12).centred();
    fixed(d.label("Label3", 60).rect(720, 240, 375, 375).caption("C2"), f, 12).centred();
    for (int row = 0; row < 12; ++row) {
      const double top = 600 + 360 * row;
      whiteCell(d.label("Label3", 88 - row).rect(120, top, 375, 375), 12);
      // The right column runs from 74 to 65 and then takes 76 and 75: row 9 gives 74 - 9 = 65, row
      // 10 gives 86 - 10 = 76. With 88 to 77 on the left this covers 65 to 88 once each, the 24
      // labels showPlays fills from totip.
      whiteCell(d.label("Label3", row < 10 ? 74 - row : 86 - row).rect(720, top, 375, 375), 12);
    }
    // These four stand apart below the twelve rows because they show numbers from totipPairs, not
    // signs.
    whiteCell(d.label("Label3", 64).rect(120, 5040, 375, 375), 12);
    whiteCell(d.label("Label3", 63).rect(120, 5400, 375, 375), 12);
    whiteCell(d.label("Label3", 62).rect(720, 5040, 375, 375), 12);
    whiteCell(d.label("Label3", 61).rect(720, 5400, 375, 375), 12);
  }

  void lotto(forms::Design& d) {
    const FrameLook& f = kFrames[6];
    auto in = d.inside(f.name);
    const std::array<std::pair<const char*, double>, 6> wheel = {
        {{"Ruota", 360}, {"Ambata", 840}, {"Ambo", 1320}, {"Terno", 1800}, {"Quaterna", 2280}, {"Cinquina", 2760}}};
    for (int i = 0; i < 6; ++i)
      fixed(d.label("Label5", i).rect(240, wheel[at(i)].second, 1095, 255).caption(wheel[at(i)].first), f, 9.75);
    fixed(d.label("Label5", 6).rect(240, 3360, 3015, 255).caption("TUTTE LE RUOTE"), f, 9.75).centred();
    const std::array<std::pair<const char*, double>, 4> all = {
        {{"Ambo", 3840}, {"Terno", 4320}, {"Quaterna", 4800}, {"Cinquina", 5280}}};
    // Goes on after the heading's index 6, so this frame ends at Label5(10); CORSA TRIS holds 16
    // to 18 of the same array.
    for (int i = 0; i < 4; ++i)
      fixed(d.label("Label5", 7 + i).rect(240, all[at(i)].second, 1095, 255).caption(all[at(i)].first), f, 9.75);
    cell(d.label("Label4", 0).rect(1440, 360, 1695, 255), 8.25);
    for (const LottoRow& row : kLottoRows)
      for (int i = row.first; i <= row.last; ++i)
        cell(d.label("Label4", i).rect(1440 + 360 * (i - row.first), row.top, 375, 255), 8.25);
  }

  // Every result label blank; the captions and column headers stay.
  void clearPlays() {
    for (int i = 1; i <= 12; ++i) Label1(i).setCaption("");
    Label2->setCaption("");
    for (int i = 1; i <= 10; ++i) Label8(i).setCaption("");
    for (int i = 0; i <= 29; ++i) Label4(i).setCaption("");
    // A separate loop, because no Label4 cells from 30 to 43 are created in this window.
    for (int i = 44; i <= 55; ++i) Label4(i).setCaption("");
    // Skips the column headings 29, 30, 59 and 60; the headings 0 and 89 already lie outside the
    // loop.
    for (int i = 1; i <= 88; ++i)
      if (i != 29 && i != 30 && i != 59 && i != 60) Label3(i).setCaption("");
  }

  static std::string num(int n) { return forms::formatInt(n); }

  // Fills every label that clearPlays blanks except the spare cells, so no result cell stays empty
  // after a successful draw.
  void showPlays(const Plays& p) {
    for (int i = 0; i < 6; ++i) {
      Label1(1 + i).setCaption(num(p.superC1[at(i)]));
      Label1(7 + i).setCaption(num(p.superC2[at(i)]));
    }
    Label2->setCaption(num(p.superStar));
    for (int i = 0; i < 10; ++i) Label8(1 + i).setCaption(num(p.winForLife[at(i)]));
    for (int i = 0; i < 12; ++i) Label4(44 + i).setCaption(num(p.tris[at(i)]));
    for (int i = 0; i < 7; ++i) {
      Label3(52 + i).setCaption(num(p.totogolC1[at(i)]));
      Label3(38 + i).setCaption(num(p.totogolC2[at(i)]));
    }
    for (int i = 0; i < 28; ++i) Label3(1 + i).setCaption(sign(p.totocalcio[at(i)]));
    for (int i = 0; i < 24; ++i) Label3(65 + i).setCaption(sign(p.totip[at(i)]));
    for (int i = 0; i < 4; ++i) Label3(61 + i).setCaption(num(p.totipPairs[at(i)]));
    Label4(0).setCaption(wheelName(p.wheel));
    for (int i = 0; i < 15; ++i) Label4(1 + i).setCaption(num(p.wheelPlay[at(i)]));
    for (int i = 0; i < 14; ++i) Label4(16 + i).setCaption(num(p.allWheels[at(i)]));
  }

  // The boxes read with the decimal comma, as every amount of the program;
  // a text that is no finite number refuses the press before anything changes.
  bool readNumber(const forms::Control& box, double& value, const char* name) {
    // "2,5" gives 2.5. The caller's value is written only on success, after the check below.
    const auto v = forms::parseDouble(box.text(), forms::DecimalMark::Comma);
    if (!v) {
      refusal.show(std::string(name) + ": scrivi un numero (per i decimali usa la virgola).");
      return false;
    }
    value = v.value;
    return true;
  }

  void drawLuckyCombinations() {
    refusal.hide();
    double difficulty = 0, needed = 0;
    // The || stops at the first bad box, so one message is shown even when both boxes are wrong.
    if (!readNumber(*Text1, difficulty, "Grado di difficoltà") ||
        !readNumber(*Text2, needed, "Numero di quadrifogli"))
      return;

    // Blanked before the gate is tried, so a press with too few clovers leaves empty frames and
    // not the plays of an earlier press.
    clearPlays();
    run().reseedFromClock();
    const Positions positions = turnPositions(run().random(), difficulty);
    for (int k = 0; k < kPositions; ++k) {
      // Both pictures follow the same flag, one of them negated, so exactly one of each pair is
      // visible.
      Image1(k).setVisible(positions[at(k)]);
      Image2(k).setVisible(!positions[at(k)]);
    }
    // A reference into the run's variables: the count stays there after the press, even when the
    // gate stops it. A count over ten positions easily fits 16 bits.
    std::int16_t& count = run().vars<BettingVars>().CloverCount;
    count = static_cast<std::int16_t>(clovers(positions));
    if (!gatePasses(count, needed)) return;
    // The reseeding is handed over as a callback, so drawPlays can restart the random source
    // without knowing the run.
    showPlays(drawPlays(run().random(), [this] { run().reseedFromClock(); }));
  }

  // These names must equal the ones given in design. Ref stands for a single control, ArrayRef for
  // a numbered one reached as Label1(i).
  forms::Ref Text1{*this, "Text1"};
  forms::Ref Text2{*this, "Text2"};
  forms::ArrayRef Image1{*this, "Image1"};
  forms::ArrayRef Image2{*this, "Image2"};
  forms::ArrayRef Label1{*this, "Label1"};
  forms::Ref Label2{*this, "Label2"};
  forms::ArrayRef Label3{*this, "Label3"};
  forms::ArrayRef Label4{*this, "Label4"};
  forms::ArrayRef Label8{*this, "Label8"};
  common::Refusal refusal{*this, "Label9"};
};

}  // namespace

void registerCarpeDiem(forms::Registry& registry) { registry.add<Form58>("Form58"); }

}  // namespace betting
