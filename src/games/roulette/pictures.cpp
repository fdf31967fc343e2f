// The two rules pictures of the roulette window: black text on a white page
// with a red heading; the grids' page ends with four miniatures of the grid
// of 35 numbers. Each fits inside the sunken edge of its picture box.

#include "games/roulette/pictures.h"

#include <array>
#include <string>
#include <vector>

#include "games/roulette/wheel.h"
#include "pictures/build.h"

namespace games::roulette {

namespace {

using namespace ::pictures;

namespace plain = forms::plain;
constexpr Colour kInk = rgb(0, 0, 0);
constexpr Colour kRed = rgb(200, 0, 0);
constexpr Colour kFrameGrey = rgb(150, 150, 150);
constexpr Colour kDarkFrame = rgb(60, 60, 60);
constexpr Colour kLightGreen = rgb(128, 255, 128);

TextStyle body(double size) { return style(Family::Sans, size, kInk); }
TextStyle strong(double size) { return style(Family::Sans, size, kInk, true); }

// A paragraph whose first words stand in bold.
Paragraph led(const std::string& lead, const std::string& rest, double size, double spaceBefore = 6) {
  Paragraph p;
  // The two spans run on in the same line, so callers end the lead with its own space, as in
  // "Sezione grigia: ".
  p.spans = {span(lead, strong(size)), span(rest, body(size))};
  p.spaceBefore = spaceBefore;
  return p;
}

// Builds what both pages share: the white ground, the edge and the centred heading, which takes
// the height from 10 to 40. The callers append their own blocks and must start them below that, as
// they do at 52 and 44.
Picture page(const char* id, int width, int height, Colour frame, const std::string& heading) {
  Picture p = blank(id, width, height, plain::White);
  p.elements.emplace_back(edge(width, height, plain::White, frame, 2));
  // Leaves 20 free on each side, so a page 785 wide has a heading block of 745. The 40.0 makes the
  // width a double; a plain int variable inside the braces would be a narrowing conversion and
  // would not compile.
  p.elements.emplace_back(block({20, 10, width - 40.0, 30},
                                {paragraph(heading, style(Family::Heavy, 22, kRed, true), HAlign::Centre)},
                                VAlign::Top));
  return p;
}

Picture rouletteRules() {
  Picture p = page(pictures::kRouletteRules, 785, 491, kFrameGrey, "ISTRUZIONI ROULETTE");
  constexpr double s = 15;
  std::vector<Paragraph> text = {
      paragraph("Questo programma è adatto soprattutto alla roulette giocata online.", body(s)),
      paragraph("La finestra della roulette è divisa in tre sezioni: verde, azzurra e grigia.", body(s), HAlign::Left,
                6),
      led("Sezione verde, in alto: ",
          "qui puoi tentare di prevedere il prossimo numero con il metodo della freccia tridimensionale, più preciso "
          "del vecchio metodo bidimensionale dei bordi. Il pulsante \"Istruzioni\" della sezione spiega come.",
          s),
      led("Sezione azzurra, sotto la verde: ",
          "è fondata sulla statistica e ha anch'essa il suo pulsante \"Istruzioni\".", s),
      led("Sezione grigia: ",
          "qui inserisci i numeri uno dopo l'altro, come li dà la ruota. Quando la pallina si ferma su un numero, "
          "premi il tastino di quel numero nella sezione grigia: il numero compare nel riquadro sopra i tasti, con "
          "sotto tutte le sue proprietà (rosso o nero, pari o dispari, la dozzina e così via), e intanto il numero "
          "dei giri sale di uno, contando le volte in cui la pallina si è fermata su un numero.",
          s),
      paragraph("Ogni numero inserito entra anche in ciascuna delle sette griglie della sezione verde, per il calcolo "
                "tridimensionale.",
                body(s), HAlign::Left, 6),
      paragraph("Prima di giocare con denaro vero, esercitati con denaro finto finché non ti senti a tuo agio con il "
                "programma: è un aiuto alla previsione, in cui conta il giudizio del giocatore, nato "
                "dall'esperienza.",
                body(s), HAlign::Left, 6),
      paragraph("La precisione cresce con i numeri inseriti: la probabilità di indovinare un numero con l'aiuto del "
                "programma è più alta dopo 40 estrazioni che dopo 20, e più alta dopo 80 che dopo 40.",
                body(s), HAlign::Left, 6),
  };
  // The block leaves 30 on the left and right of the 785 and ends at 477, 14 above the bottom of
  // the page. Added paragraphs have to fit in its height of 425.
  p.elements.emplace_back(block({30, 52, 725, 425}, std::move(text), VAlign::Top));
  return p;
}

// The example of the grids' page: 35 spins in the grid of side 6, twelve of
// the fifteen arrow cells even.
constexpr std::array<int, 35> kExample = {22, 7,  31, 14, 9,  18, 25, 4,  33, 12, 5,  27, 16, 3,  30, 11, 19, 8,
                                          21, 36, 13, 2,  17, 26, 35, 10, 1,  23, 15, 34, 6,  29, 20, 28, 32};

// The four steps of the example. Opened shows empty cells with the arrow tinted green, Filled the
// numbers on white, Painted every number coloured by parity, and Arrow the same colours with the
// cells outside the arrow left out.
enum class Stage { Opened, Filled, Painted, Arrow };

// Draws the example grid at one stage, with its top left corner at x, y. The grid is 90 wide and
// high, and the caption goes below it.
void miniature(Picture& p, double x, double y, Stage stage, const std::string& caption) {
  constexpr int side = 6;
  constexpr double cell = 15;
  // Stops at 35: the 36th cell, bottom right, is the missing tip of the arrow, and kExample holds
  // no number for it, so one more step would read past its end.
  for (int i = 1; i <= side * side - 1; ++i) {
    const bool arrow = isArrowCell(side, i);
    if (stage == Stage::Arrow && !arrow) continue;
    // Cells count from 1, as isArrowCell is given them, while the array counts from 0.
    const int n = kExample[static_cast<std::size_t>(i - 1)];
    Colour ground = plain::White;
    if (stage == Stage::Opened && arrow) ground = kLightGreen;
    // Even numbers are yellow and odd ones magenta: the first cell holds 22 and turns yellow, the
    // second holds 7 and turns magenta.
    if (stage == Stage::Painted || stage == Stage::Arrow) ground = n % 2 == 0 ? plain::Yellow : plain::Magenta;
    // The remainder gives the column and the whole-number division the row: cell 8 falls in column
    // 1 of row 1, at x + 15, y + 15. The inner brackets matter, because multiplying by the double
    // cell first would make the division fractional and the rows would slope.
    const Box box{x + cell * ((i - 1) % side), y + cell * ((i - 1) / side), cell, cell};
    p.elements.emplace_back(rect(box, solid(ground), Stroke{kInk, 1}));
    if (stage != Stage::Opened)
      p.elements.emplace_back(textLine(box, std::to_string(n), strong(7.5)));
  }
  // The caption's block is 170 wide, 40 beyond the grid on either side, so that a text longer than
  // the grid stays centred under it.
  p.elements.emplace_back(block({x - 40, y + cell * side + 2, cell * side + 80, 16},
                                {paragraph(caption, body(10.5), HAlign::Centre)}, VAlign::Top));
}

Picture gridRules() {
  Picture p = page(pictures::kGridRules, 781, 525, kDarkFrame, "IL METODO DELLA FRECCIA TRIDIMENSIONALE");
  // Smaller than the 15 of the other page, as the text has a height of 290 here against 425 there.
  constexpr double s = 11.5;
  std::vector<Paragraph> text = {
      paragraph("Inserendo i numeri estratti in griglie quadrate di varie misure, per esempio cinque per cinque o sei "
                "per sei, la combinazione scelta (rosso e nero, pari e dispari, 1-18 e 19-36 e così via) permette di "
                "prevedere l'esito dell'ultimo quadratino, cioè dove cadrà la pallina al prossimo lancio.",
                body(s)),
      paragraph("Nessuna previsione è giusta ogni volta: il metodo aiuta di più quando lo si è imparato con lo studio e "
                "la pratica, e il suo uso è soggettivo, perché il giudizio a occhio cambia da persona a persona.",
                body(s), HAlign::Left, 5),
      paragraph("IN PRATICA", strong(s), HAlign::Left, 7),
      paragraph("I numeri compaiono nelle griglie man mano che li inserisci. A ogni griglia manca il quadratino in "
                "basso a destra: è la punta di una freccia virtuale disegnata da una colonna, dalla riga in basso e "
                "dalla diagonale. Il pulsante \"on\" toglie tutte le caselle che non servono a questa lettura, per far "
                "risaltare le tre linee.",
                body(s), HAlign::Left, 2),
      paragraph("Un clic su uno dei cinque pulsanti delle combinazioni, sotto le griglie, colora i numeri già usciti: "
                "da questi si prevede il colore della punta mancante, cioè del prossimo numero.",
                body(s), HAlign::Left, 5),
      paragraph("Modi di giudicare: per ritardo (se l'ultimo quadratino delle tre linee ha un colore, il prossimo "
                "numero sarà probabilmente dell'altro); per presenza (conta i quadratini di ogni colore su ogni linea "
                "e punta sul colore più raro); puntando sul colore opposto quando un'intera linea ha un solo colore; "
                "oppure mescolando questi modi, secondo la pratica di ciascuno.",
                body(s), HAlign::Left, 5),
      paragraph("Con sette griglie puoi confrontarle: trova griglia per griglia la combinazione vincente e punta su "
                "quella indicata dalla maggior parte delle sette.",
                body(s), HAlign::Left, 5),
  };
  p.elements.emplace_back(block({22, 44, 737, 290}, std::move(text), VAlign::Top));

  // The parts are stacked by hand: the text ends at 334, the grids run from 345 to 435, their
  // captions from 437 to 453 and the conclusion from 470 to 514, on a page 525 high. Moving one
  // means checking the next.
  constexpr double top = 345;
  // The grids stand 195 apart, which keeps 25 between captions: the first runs from 10 to 180 and
  // the second from 205 to 375. The last ends at 765, inside the width of 781.
  miniature(p, 50, top, Stage::Opened, "All'apertura del programma");
  miniature(p, 245, top, Stage::Filled, "Dopo 35 numeri");
  miniature(p, 440, top, Stage::Painted, "Dopo il pulsante pari/dispari");
  miniature(p, 635, top, Stage::Arrow, "Dopo il pulsante \"on\"");
  // The counts are typed in the text and not computed, so they hold only for the present kExample.
  // The last column has 18, 27, 8, 26, 34, the bottom row 6, 29, 20, 28, 32 and the diagonal 22,
  // 4, 30, 2, 15: one odd number in each line, twelve even in all.
  p.elements.emplace_back(block({22, 470, 737, 44},
                                {paragraph("Nell'esempio la colonna, la riga e la diagonale contano 12 caselle pari e "
                                           "solo 3 dispari: il prossimo numero sarà probabilmente dispari.",
                                           strong(s), HAlign::Centre)},
                                VAlign::Top));
  return p;
}

}  // namespace

// The windows find these pages by id: Form83 names kRouletteRules and Form84 names kGridRules, so
// each page must keep the id it is built with.
void addRoulettePictures(::pictures::Catalogue& c) {
  c.add(rouletteRules());
  c.add(gridRules());
}

}  // namespace games::roulette
