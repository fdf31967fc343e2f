// The two pages of VAZOV's rules: dark text on a white page, with a filter
// row drawn as the window shows it.

#include "markets/vazov/pictures.h"

#include <string>
#include <vector>

#include "pictures/build.h"

namespace markets::vazov {

namespace {

using namespace ::pictures;

constexpr Colour kInk = 0x00202020;
namespace plain = forms::plain;
// The same value as the ground of the VAZOV window, so the drawn filter rows look like the real
// ones.
constexpr Colour kGround = 0x00404000;
constexpr Colour kGrey = 0x00E0E0E0;

TextStyle body(double size, Colour colour = kInk) { return style(Family::Sans, size, colour); }
TextStyle strong(double size, Colour colour = kInk) { return style(Family::Sans, size, colour, true); }

// The title and its underline take the top of the page down to y 46; the text of both pages starts
// at 56 to clear them.
void heading(Picture& p, const std::string& text) {
  p.elements.emplace_back(block({20, 10, p.width - 40.0, 32},
                                {paragraph(text, style(Family::Heavy, 22, kGround, true), HAlign::Centre)},
                                VAlign::Top));
  p.elements.emplace_back(Line{{20, 46}, {p.width - 20.0, 46}, {kGround, 2}});
}

void text(Picture& p, Box box, const std::vector<std::string>& paragraphs, double size, double gap = 7) {
  p.elements.emplace_back(textColumn(box, paragraphs, body(size), gap));
}

// Fixes kInk for each cell, so that callers choose only the fill and the look of the text.
void cell(Picture& p, Box box, const std::string& s, Colour fill, const TextStyle& look) {
  addTextCell(p, box, s, fill, kInk, look);
}

// A filter row as the window draws it, on its dark ground.
void filterRow(Picture& p, double x, double y, const std::vector<std::string>& v) {
  // Drawn first, as the pieces lie on top of it. The last piece ends at 828 + 44 = 872, inside the
  // 900 of the ground.
  p.elements.emplace_back(rect({x, y, 900, 34}, solid(kGround)));
  const TextStyle word = body(13, plain::Yellow);
  const TextStyle box = strong(12);
  const TextStyle onColour = strong(12, plain::White);
  struct Piece {
    double left, width;
    int kind;  // 0 word, 1 letter box, 2 toggle, 3 connector, 4 LONG weight, 5 SHORT weight
  };
  // One entry for each word of the sentence, in reading order, with left measured from the row's
  // own x. The texts in v are matched to these by position alone.
  const Piece pieces[] = {{8, 70, 0},    {82, 24, 0},   {108, 36, 1},  {148, 16, 0}, {166, 72, 2},
                          {242, 22, 0},  {266, 36, 1},  {306, 30, 3},  {340, 36, 1}, {380, 16, 0},
                          {398, 72, 2},  {474, 22, 0},  {498, 36, 1},  {540, 50, 0}, {594, 44, 4},
                          {642, 44, 5},  {690, 86, 0},  {780, 44, 4},  {828, 44, 5}};
  // Stops at the shorter of the two lists. A text missing at the end leaves its box undrawn, but
  // one missing in the middle moves all later texts into the wrong boxes.
  for (std::size_t i = 0; i < v.size() && i < std::size(pieces); ++i) {
    const Piece& k = pieces[i];
    // 24 high and 5 down in a row of 34, which leaves 5 below as well.
    const Box b{x + k.left, y + 5, k.width, 24};
    switch (k.kind) {
      // The first word is the filter's title and has its own colour; the other words share one.
      case 0: p.elements.emplace_back(textLine(b, v[i], i == 0 ? body(13, 0x000080FF) : word)); break;
      case 1: cell(p, b, v[i], plain::White, box); break;
      case 2: cell(p, b, v[i], kGrey, body(12)); break;
      case 3: cell(p, b, v[i], kGround, onColour); break;
      case 4: cell(p, b, v[i], plain::Blue, onColour); break;
      default: cell(p, b, v[i], plain::Red, onColour); break;
    }
  }
}

// The text, the sample row and the closing text are placed by hand. The first text box reaches y
// 346 while the row starts at 326, so there is little room for longer wording.
Picture firstPage() {
  Picture p = blank(pictures::kRulesFirstPage, 1013, 510, plain::White);
  heading(p, "VAZOV - ISTRUZIONI");
  text(p, {24, 56, 965, 290},
       {"VAZOV dà una previsione su una coppia di valute. LONG significa comprare la valuta di sinistra della "
        "coppia, SHORT comprare quella di destra: la previsione è il lato che ottiene più punti.",
        "Ci sono 5 filtri. Ogni filtro confronta quattro numeri a due a due: il primo con il secondo e il terzo "
        "con il quarto. I due confronti sono uniti da \"E\" (devono essere veri tutti e due) oppure da \"O\" "
        "(basta che ne sia vero uno).",
        "Esempio: in un'ora il cambio ha aperto a 1,3445, ha toccato il massimo a 1,3485 e il minimo a 1,3439 e ha "
        "chiuso a 1,3446. Si digitano solo i decimali: Open 3445, High 3485, Low 3439, Close 3446. Cliccando su "
        "\"Calcolo e previsione\" il programma calcola i 24 valori dalla A alla X e somma i punti dei filtri.",
        "Un filtro si legge come una frase: \"Se D è maggiore di F E T è maggiore di W allora LONG 3, SHORT 0, "
        "altrimenti LONG 0, SHORT 1\"."},
       20, 14);
  // Spells out the sentence quoted just above, so the two must change together. With the example
  // prices D is 3446 and F is (3485 + 3439) / 2 = 3462, so the first comparison fails. T is 46 and
  // W is 39, so the second holds. Joined by "E" the filter is false, and SHORT gets 1 point.
  filterRow(p, 56, 326,
            {"FILTRO 1", "Se", "D", "è", "maggiore", "di", "F", "E", "T", "è", "maggiore", "di", "W", "allora", "3",
             "0", "altrimenti", "0", "1"});
  // A toggle's first click after the window opens leaves its word as it is.
  text(p, {24, 382, 965, 120},
       {"Le lettere si scelgono dall'elenco delle caselle. Un clic su \"maggiore\" lo cambia in \"minore\" e un "
        "clic su \"E\" in \"O\" (e viceversa); solo il primo clic su ciascuna di queste scritte, dopo l'apertura "
        "della finestra, la lascia com'è. Continua nella seconda pagina: clicca su \"continua..\"."},
       20);
  return p;
}

// Laid out like the first page but slightly wider; starting the row at 58 keeps it centred, with
// 58 left over on the right of 1016.
Picture secondPage() {
  Picture p = blank(pictures::kRulesSecondPage, 1016, 480, plain::White);
  heading(p, "VAZOV - ISTRUZIONI, PARTE SECONDA");
  text(p, {24, 56, 968, 150},
       {"Il secondo confronto del filtro, dopo \"E\" oppure \"O\", si costruisce come il primo: due lettere e "
        "\"maggiore\" o \"minore\".",
        "Nelle caselle blu (LONG) e rosse (SHORT) si scelgono i punti, da 0 a 10. Le prime due valgono se la "
        "condizione del filtro è vera; le due dopo \"altrimenti\" valgono se la condizione non è vera.",
        "Esempio: \"Se A è minore di D O G è minore di F allora LONG 2, SHORT 0, altrimenti LONG 0, SHORT 2\": "
        "se la chiusura supera l'apertura, oppure la media tra apertura e chiusura è sotto la media tra massimo "
        "e minimo, il LONG prende 2 punti; se no li prende lo SHORT."},
       16);
  // The explanation in words above depends on the letters of computeIndicators: A is the open, D
  // the close, G the mean of open and close, F the mean of high and low. Renumbering the
  // indicators would make it untrue.
  filterRow(p, 58, 268,
            {"FILTRO 2", "Se", "A", "è", "minore", "di", "D", "O", "G", "è", "minore", "di", "F", "allora", "2",
             "0", "altrimenti", "0", "2"});
  text(p, {24, 318, 968, 150},
       {"Se vuoi un solo confronto, scrivi lo stesso confronto due volte, unito da \"E\": per esempio \"Se D è "
        "maggiore di F E D è maggiore di F\".",
        "Un filtro che non vuoi usare resta com'è all'apertura: tutte le sue caselle a 0 non danno punti a "
        "nessuno dei due lati.",
        "Clicca su \"Torna\" per tornare alla prima pagina."},
       16);
  return p;
}

}  // namespace

// The leading colons are needed: inside markets::vazov the plain name pictures means the nested
// namespace that holds the ids. Form49 and Form50 ask for the pages by those ids.
void addVazovPictures(::pictures::Catalogue& c) {
  c.add(firstPage());
  c.add(secondPage());
}

}  // namespace markets::vazov
