// Form24, TOTOCALCIO: team values for 14 matches, two filter columns of
// toggle cells, sign limits, and "Colonna da giocare" that searches for a
// column within 24300 attempts.

#include <array>
#include <string>

#include "betting/betting.h"
#include "betting/betting_vars.h"
#include "betting/pictures.h"
#include "betting/totocalcio.h"
#include "common/generate_and_test.h"
#include "common/handover.h"
#include "common/refusal.h"
#include "common/toggle_cells.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"

namespace betting {

namespace {

using namespace totocalcio;

constexpr forms::Colour kDarkBlue = 0x00C00000;
namespace plain = forms::plain;
constexpr common::ToggleColours kCellColours{0x0000C000, 0x00E0E0E0};

// The cells of "Colonne filtro" by match: the labels of column 1's "1", "X",
// "2", then column 2's "1", "X", "2".
constexpr std::array<std::array<int, 6>, kMatches> kCellLabels = {{
    {8, 9, 10, 49, 50, 51},
    {6, 11, 12, 52, 53, 54},
    {13, 14, 15, 55, 56, 57},
    {16, 17, 18, 58, 59, 60},
    {19, 20, 21, 61, 62, 63},
    {22, 23, 24, 64, 65, 66},
    {25, 26, 27, 67, 68, 69},
    {28, 29, 30, 70, 71, 72},
    {31, 32, 33, 73, 74, 75},
    {34, 35, 36, 76, 77, 78},
    {37, 38, 39, 79, 80, 81},
    {40, 41, 42, 82, 83, 84},
    {43, 44, 45, 85, 86, 87},
    {46, 47, 48, 88, 89, 90},
}};
// Indexed by the same k as a row of kCellLabels: places 0 to 2 belong to filter column 1 and 3 to
// 5 to column 2. The gap between 1560 and 2760 leaves room for the second set of match numbers at
// 2280.
constexpr std::array<double, 6> kCellLefts = {600, 1080, 1560, 2760, 3240, 3720};

// The match numbers beside the filter columns and the result column: match 1
// is element 0, matches 2..14 follow from the given element on.
int matchNumberElement(int match, int firstOfRest) { return match == 1 ? 0 : firstOfRest + match - 2; }

// The window keeps two kinds of input. Typed values stay in their text boxes and are read on each
// press of "Colonna da giocare", while the filter marks go into the shared BettingVars tables at
// the moment a cell is clicked. A press joins the two in generate, which writes the accepted
// column to Label4.
class Form24 final : public forms::Form {
 public:
  explicit Form24(forms::Run& run) : Form(run, "Form24") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("TOTOCALCIO").client(10995, 8745).position(585, 1035).back(kDarkBlue);

    d.frame("Frame1").rect(120, 120, 4095, 6495).caption("Valore squadra").colours(plain::Yellow, kDarkBlue)
        .font("MS Sans Serif", 18);
    {
      // Controls declared while this object lives belong to the frame, and their positions count
      // from the frame's corner, so the block's end matters as much as its start.
      auto in = d.inside("Frame1");
      for (int m = 1; m <= kMatches; ++m) {
        // Rows are 360 apart: match 1 lies at 720 and match 14 at 720 + 360 x 13 = 5400, which
        // leaves room for the button at 6075.
        const double top = 720 + 360 * (m - 1);
        d.label("Label3", m).rect(120, top, 375, 375).caption(std::to_string(m)).colours(plain::Yellow, kDarkBlue)
            .font("MS Sans Serif", 12);
        d.label("Label1", m).rect(600, top, 855, 255).caption("in casa").colours(plain::White, kDarkBlue);
        d.textBox("Text1", m).rect(1560, top, 495, 285).text("10").centred();
        d.label("Label2", m).rect(2280, top, 975, 255).caption("fuori casa").colours(plain::White, kDarkBlue);
        d.textBox("Text2", m).rect(3360, top, 495, 285).text("10").centred();
      }
      d.button("Command1").rect(360, 6075, 3375, 300).caption("Istruzioni").font("MS Sans Serif", 12)
          .onClickDo([this] { common::openOver(*this, "Form25"); });
    }

    d.frame("Frame2").rect(4560, 120, 4335, 6495).caption("Colonne filtro").colours(plain::Yellow, kDarkBlue)
        .font("MS Sans Serif", 18);
    {
      auto in = d.inside("Frame2");
      for (int m = 1; m <= kMatches; ++m) {
        const double top = 480 + 360 * (m - 1);
        // Frame1 has already taken elements 1 to 14 of Label3. The first set of numbers here
        // therefore uses 0 and 15 to 27, and the second set uses 28 to 41, so no element is
        // declared twice.
        d.label("Label3", matchNumberElement(m, 15)).rect(120, top, 375, 375).caption(std::to_string(m))
            .colours(plain::Yellow, kDarkBlue).font("MS Sans Serif", 12);
        d.label("Label3", 27 + m).rect(2280, top, 375, 375).caption(std::to_string(m))
            .colours(plain::Yellow, kDarkBlue).font("MS Sans Serif", 12);
        for (int k = 0; k < 6; ++k) {
          // Splits k into filter column and sign code. For k = 4 this gives column 2 and sign 4 %
          // 3 + 1 = 2, an "X"; for match 1 that cell is Label50.
          const int column = k < 3 ? 1 : 2;
          const int sign = k % 3 + 1;
          const int label = kCellLabels[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(k)];
          // The click runs long after the loops have ended, so the handler takes label, column,
          // sign and match by value.
          d.label("Label" + std::to_string(label)).rect(kCellLefts[static_cast<std::size_t>(k)], top, 375, 255)
              .caption(signCaption(sign)).border().centred().font("Arial", 9.75, true)
              .onClickDo([this, label, column, sign, m] { toggle(label, column, sign, m); });
        }
      }
      const auto limitLabel = [&](int index, double left, const char* caption) {
        d.label("Label1", index).rect(left, 5640, 495, 255).caption(caption).colours(plain::White, kDarkBlue);
      };
      const auto limitBox = [&](int index, double left, const char* text) {
        d.textBox("Text3", index).rect(left, 5640, 375, 285).text(text).centred();
      };
      // Label1 elements 1 to 14 hold the "in casa" captions, so the four limit captions take 0 and
      // 15 to 17. The Text3 boxes run 0 to 3 as min and max of column 1, then min and max of
      // column 2, the order readInputs relies on.
      limitLabel(0, 120, "min.");
      limitBox(0, 600, "0");
      limitLabel(15, 1080, "max");
      limitBox(1, 1560, "14");
      limitLabel(16, 2280, "min.");
      limitBox(2, 2760, "0");
      limitLabel(17, 3240, "max");
      limitBox(3, 3720, "14");
      d.button("Command3").rect(240, 6120, 1215, 300).caption("esempio 1")
          .onClickDo([this] { common::openOver(*this, "Form27"); });
      d.button("Command9").rect(1560, 6120, 1215, 300).caption("esempio 2")
          .onClickDo([this] { common::openOver(*this, "Form28"); });
      d.button("Command10").rect(2880, 6120, 1215, 300).caption("esempio 3")
          .onClickDo([this] { common::openOver(*this, "Form29"); });
    }

    for (int m = 1; m <= kMatches; ++m) {
      const double top = 360 + 360 * (m - 1);
      // Label4 serves two purposes: elements 1 to 14 show the drawn signs, and the match numbers
      // beside them take 0 and 15 to 27. Code that clears or fills the result must therefore stay
      // within 1 to 14.
      d.label("Label4", matchNumberElement(m, 15)).rect(9120, top, 495, 375).caption(std::to_string(m))
          .colours(plain::White, kDarkBlue);
      d.label("Label4", m).rect(9840, top, 615, 375).border().colours(plain::White, plain::Blue).centred()
          .font("Arial", 14.25, true);
    }
    d.label("Label5").rect(10560, 360, 375, 135).back(plain::Blue).border();
    d.button("Command2").rect(9240, 5760, 1215, 855).caption("Colonna da giocare")
        .onClickDo([this] { generate(); });

    d.frame("Frame3", 0).rect(120, 6720, 6975, 1935).caption("Quantità segni 1, X e 2")
        .colours(plain::Yellow, kDarkBlue)
        .font("MS Sans Serif", 13.5);
    {
      auto in = d.inside("Frame3", 0);
      // Here s is the sign code less one. Text4 holds the three minimums in elements 0 to 2 and
      // the three maximums in 3 to 5, so the "X" limits are in elements 1 and 4.
      for (int s = 0; s < 3; ++s) {
        const double top = 480 + 480 * s;
        d.label("Label7", s).rect(240, top, 1455, 375).caption(std::string("Segni ") + signCaption(s + 1))
            .colours(plain::White, kDarkBlue).font("MS Sans Serif", 12);
        d.label("Label7", 3 + s).rect(1800, top, 855, 375).caption("minimo").colours(plain::White, kDarkBlue)
            .font("MS Sans Serif", 12);
        d.textBox("Text4", s).rect(2760, top, 615, 420).text("0").centred().font("MS Sans Serif", 12, true);
        d.label("Label7", 6 + s).rect(3720, top, 975, 375).caption("massimo").colours(plain::White, kDarkBlue)
            .font("MS Sans Serif", 12);
        d.textBox("Text4", 3 + s).rect(4800, top, 615, 420).text("14").centred().font("MS Sans Serif", 12, true);
      }
      d.button("Command5").rect(5640, 1080, 1215, 255).caption("Istruzioni")
          .onClickDo([this] { common::openOver(*this, "Form26"); });
    }

    d.button("Command4").rect(7200, 7200, 3255, 495).caption("ISTRUZIONI")
        .onClickDo([this] { common::openOver(*this, "Form30"); });
    d.button("Command6").rect(7200, 7920, 3255, 495).caption("Torna al menu principale")
        .onClickDo([this] { common::replaceUnloadingFirst(*this, "Form61"); });

    // The give-up panel lies over the two buttons and covers them while shown.
    d.frame("Frame4").rect(7200, 6720, 3255, 1935).caption("Parametri troppo stretti").colours(plain::Black, plain::Red)
        .font("Arial", 9.75, true).hidden();
    {
      auto in = d.inside("Frame4");
      // The names follow the numbers firstRefusingFilter returns: 0, 1 and 2. The count for row i
      // goes into Label91 element 3 + i, so both orders have to change together.
      const std::array<const char*, 3> names = {"colonna filtro 1", "colonna filtro 2", "quantità segni"};
      for (int i = 0; i < 3; ++i) {
        const double top = 480 + 480 * i;
        d.label("Label91", i).rect(120, top, 1575, 255).caption(names[static_cast<std::size_t>(i)])
            .colours(plain::Black, plain::Red);
        d.label("Label91", 3 + i).rect(2040, top, 1095, 255).colours(plain::Black, plain::Red).centred();
      }
    }

    // A press refused for a value that cannot be read tells why here, in the
    // panel's place; the next press hides it.
    d.frame("Frame5").rect(7200, 6720, 3255, 1935).caption("Valore non valido").colours(plain::Black, plain::Red)
        .font("Arial", 9.75, true).hidden();
    {
      auto in = d.inside("Frame5");
      d.label("Label92").rect(120, 360, 3015, 1455).colours(plain::Black, plain::Red).font("Arial", 9.75, true);
    }
  }

 private:
  // The tables belong to the run and not to this form; toggle and generate reach the same ones
  // through this reference.
  BettingVars& vars() { return run().vars<BettingVars>(); }

  void toggle(int label, int column, int sign, int match) {
    // Taken by reference so that the click changes the table the search reads. The index order,
    // sign before match, and the mark value 1 are the ones filterMatchCount expects.
    auto& table = column == 1 ? vars().FilterColumn1 : vars().FilterColumn2;
    common::toggleCell(control("Label" + std::to_string(label)),
                       table[static_cast<std::size_t>(sign)][static_cast<std::size_t>(match)], 1, kCellColours);
  }

  // Reads every box once; a box that holds no whole number, or team values
  // whose weights would leave 16 bits, refuse the press with a message.
  bool readInputs(std::array<Weights, kMatches + 1>& weights, Limits& limits) {
    // Stops at the first box that fails, so after a false result the arrays may be partly filled
    // and the caller must not use them. Element 0 of weights is left at its zeros because matches
    // count from 1.
    for (int m = 1; m <= kMatches; ++m) {
      const auto home = forms::parseInt16(Text1(m).text());
      const auto away = forms::parseInt16(Text2(m).text());
      // When both values are unreadable the message names "in casa", since the home value is
      // tested first.
      if (!home || !away) {
        refusal.show("Partita " + std::to_string(m) + ", " + (home ? "fuori casa" : "in casa") +
                     ": scrivi un numero intero (per esempio da 1 a 999).");
        return false;
      }
      // Two readable numbers can still fail here: 20000 and 20000 add up to 40000, above the
      // 16-bit limit of 32767.
      const auto w = weightsFor(home.value, away.value);
      if (!w) {
        refusal.show("Partita " + std::to_string(m) +
                     ": valori troppo grandi per il calcolo. Scrivi numeri interi più piccoli (per esempio da 1 a "
                     "999).");
        return false;
      }
      weights[static_cast<std::size_t>(m)] = *w;
    }
    struct Box {
      // The members are references, so reading a box stores its number straight into the caller's
      // Limits, and a Box must not outlive that object.
      forms::Control& box;
      std::int16_t& value;
      std::string name;
    };
    // List order is also the order of checking, so with several unreadable limits the user is told
    // about the earliest one.
    const std::array<Box, 10> boxes = {{
        {Text3(0), limits.column1Min, "Colonna filtro 1, min."},
        {Text3(1), limits.column1Max, "Colonna filtro 1, max"},
        {Text3(2), limits.column2Min, "Colonna filtro 2, min."},
        {Text3(3), limits.column2Max, "Colonna filtro 2, max"},
        {Text4(0), limits.signMin[kHome], "Segni 1, minimo"},
        {Text4(1), limits.signMin[kDraw], "Segni X, minimo"},
        {Text4(2), limits.signMin[kAway], "Segni 2, minimo"},
        {Text4(3), limits.signMax[kHome], "Segni 1, massimo"},
        {Text4(4), limits.signMax[kDraw], "Segni X, massimo"},
        {Text4(5), limits.signMax[kAway], "Segni 2, massimo"},
    }};
    // Only readability is checked. Limits that no column can meet, such as a minimum above its
    // maximum, pass through and end as a search that finds nothing.
    for (const Box& b : boxes)
      if (!refusal.readWhole(b.box, b.value, b.name)) return false;
    return true;
  }

  void generate() {
    // Hidden before reading, so that a message from the previous press does not stay up once the
    // values are corrected.
    refusal.hide();
    std::array<Weights, kMatches + 1> weights{};
    Limits limits;
    // A refused press leaves before the search is set up, and the signs from the last successful
    // press stay on show.
    if (!readInputs(weights, limits)) return;

    common::SearchSettings s;
    s.budget = kBudget;
    s.bar = {&*Label5, 285, 0.33};
    // Three counters match the three refusal numbers of firstRefusingFilter, and the labels below
    // are listed in that same order.
    s.counters = 3;
    s.panel = &*Frame4;
    s.counterLabels = {&Label91(3), &Label91(4), &Label91(5)};
    // Hands over the 14 sign labels so that a failed search does not leave an older column looking
    // like its result.
    for (int m = 1; m <= kMatches; ++m) s.clearedOnGiveUp.push_back(&Label4(m));

    const BettingVars& v = vars();
    Column column{};
    // Each attempt overwrites the outer column, so the one that passes is still there when the
    // search ends. Weights and limits were read once above and stay the same for all attempts.
    const auto outcome = common::runSearch(run(), s, [&] {
      column = drawColumn(weights, run().random());
      return firstRefusingFilter(column, v.FilterColumn1, v.FilterColumn2, limits);
    });
    if (!outcome.found) return;
    for (int m = 1; m <= kMatches; ++m) Label4(m).setCaption(signCaption(column[static_cast<std::size_t>(m)]));
  }

  // These strings must match the control names used in design.
  forms::ArrayRef Text1{*this, "Text1"};
  forms::ArrayRef Text2{*this, "Text2"};
  forms::ArrayRef Text3{*this, "Text3"};
  forms::ArrayRef Text4{*this, "Text4"};
  forms::ArrayRef Label4{*this, "Label4"};
  forms::ArrayRef Label91{*this, "Label91"};
  forms::Ref Label5{*this, "Label5"};
  forms::Ref Frame4{*this, "Frame4"};
  common::Refusal refusal{*this, "Label92", "Frame5"};
};

}  // namespace

void registerTotocalcio(forms::Registry& registry) { registry.add<Form24>("Form24"); }

}  // namespace betting
