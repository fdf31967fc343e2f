// The pictures of the card games: the ten card symbols, the card back, the
// empty square of the tenth card's choice and the two rules pictures. The
// memory boards show the symbol hunt's own symbols.

#include "games/cards/pictures.h"

#include <array>
#include <cstdio>
#include <utility>

#include "pictures/build.h"

namespace games::cards {

namespace {

using namespace ::pictures;

// Pads to at least two digits: 3 gives "03" and 10 stays "10". The width is a minimum, so 123
// would keep its three digits.
std::string twoDigits(int n) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

// Ten solid silhouettes, each in one colour of its own (0x00BBGGRR).
struct CardSymbol {
  const char* icon;
  forms::Colour colour;
};
// A row's position is the symbol's number less one, so swapping two rows changes the drawing
// behind an id such as "cards/symbol-03". A further row needs a larger array and a higher limit in
// addCardSymbols.
constexpr std::array<CardSymbol, 10> kCardSymbols = {{
    {"card-01-crown", 0x0000A0D4},     // gold
    {"card-02-key", 0x00707070},       // grey
    {"card-03-moon", 0x00A03C1E},      // dark blue
    {"card-04-fish", 0x00808000},      // teal
    {"card-05-house", 0x001E28AA},     // brick red
    {"card-06-umbrella", 0x00962878},  // purple
    {"card-07-car", 0x00000000},       // black
    {"card-08-tree", 0x00287814},      // green
    {"card-09-guitar", 0x00144682},    // brown
    {"card-10-rabbit", 0x00464646},    // dark grey
}};

// Builds one picture per table row: white ground, silhouette, border. The id comes from
// cardSymbol, so asking for symbol s through that function names the picture added here.
void addCardSymbols(pictures::Catalogue& c) {
  for (int s = 1; s <= 10; ++s) {
    const CardSymbol& symbol = kCardSymbols[static_cast<std::size_t>(s - 1)];
    Picture p = blank(cardSymbol(s), 48, 48, 0x00FFFFFF);
    // Six units stay free on each side, 6 + 36 + 6 = 48, which keeps the silhouette's box clear of
    // the border.
    p.elements.emplace_back(icon(symbol.icon, {6, 6, 36, 36}, symbol.colour));
    // The half-unit inset gives 0.5 + 47 + 0.5 = 48, so a line one unit wide centred on this edge
    // fills the outermost unit without being cut off.
    p.elements.emplace_back(frame({0.5, 0.5, 47, 47}, 0x00606060, 1));
    c.add(std::move(p));
  }
}

void addCardBack(pictures::Catalogue& c) {
  Picture p = blank(kCardBack, 40, 40, 0x0000DCFF);
  // The cell size divides the side evenly: 40 / 5 = 8 cells each way, with none cut at the edge.
  p.elements.emplace_back(Checker{.box = {0, 0, 40, 40}, .cell = 5, .a = 0x003C8C00, .b = 0x0000DCFF});
  c.add(std::move(p));
}

void addEmptySquare(pictures::Catalogue& c) {
  c.add(blank(kEmptySquare, 64, 64, 0x00FFFFFF));
}

// A paragraph that opens with a few words in bold.
Paragraph lead(const char* opening, const char* rest, const TextStyle& body, double spaceBefore) {
  // Copying the body style keeps size and colour the same in both spans; only the weight differs.
  TextStyle strong = body;
  strong.bold = true;
  Paragraph p;
  // Nothing is put between the spans, so the opening must end with its own space, as "1. " does.
  p.spans = {span(opening, strong), span(rest, body)};
  p.spaceBefore = spaceBefore;
  return p;
}

// The rules are painted text, tied to the boards only by wording: the 60 seconds repeat the
// starting text of the boards' Text1 box, and "Start TIMER" a button's caption. If either changes
// there, this text has to change too.
void addMemoRules(pictures::Catalogue& c) {
  constexpr forms::Colour kInk = 0x00202020, kMagenta = 0x00FF00FF, kTitle = 0x00FFFFFF;
  const TextStyle body = style(Family::Sans, 15, kInk);
  const TextStyle heading = style(Family::Sans, 17, 0x00800080, true);
  Picture p = blank(kMemoRules, 766, 523, 0x00FFFFFF);
  p.elements.emplace_back(rect({0, 0, 766, 58}, solid(kMagenta)));
  // The title is as white as the ground and can be read only against the magenta band, so its box,
  // 6 to 52, has to stay within the band's 58.
  p.elements.emplace_back(block(
      {20, 6, 726, 46},
      {paragraph("MEMO CARTE  -  Come si gioca", style(Family::Heavy, 28, kTitle, true), HAlign::Centre)}));
  // Starts 14 units below the band and ends at 72 + 440 = 512 of 523. The height is fixed, so
  // longer text has to be checked against it.
  p.elements.emplace_back(block({28, 72, 710, 440}, {
      paragraph("Stampate le 48 carte-zuzovar dalla pagina web che si apre con il tasto \"Clicca qui per "
                          "scaricare le carte-zuzovar da stampare\" del menu Memo-carte. Si gioca con 24, 36 oppure "
                          "48 simboli.",
                          body),
      paragraph("Il gioco", heading, HAlign::Left, 12),
      paragraph("Il conduttore pesca una carta e mostra il suo simbolo al giocatore di turno. Il "
                          "giocatore dice il numero della finestra sotto la quale, secondo lui, si trova quel "
                          "simbolo, e il conduttore clicca su quel numero per scoprirla.",
                          body, HAlign::Left, 4),
      paragraph("Se il simbolo è lo stesso, il giocatore prende la carta e il conduttore richiude la "
                          "finestra cliccando sul simbolo; altrimenti il conduttore richiude la finestra e il turno "
                          "passa al giocatore successivo.",
                          body, HAlign::Left, 6),
      paragraph("Si va avanti finché tutte le carte sono state consegnate: vince chi ha in mano più "
                          "carte.",
                          body, HAlign::Left, 6),
      paragraph("La variante a tempo", heading, HAlign::Left, 12),
      paragraph("Dopo \"Start TIMER\" i giocatori guardano i simboli scoperti per il tempo del conto alla "
                          "rovescia: 60 secondi, se non lo cambiate scrivendo un altro numero nella casella accanto "
                          "al tasto. Allo scadere del tempo tutte le finestre si coprono e ogni giocatore scrive su "
                          "un foglio i numeri e i simboli che ricorda: vince chi ha più coppie giuste.",
                          body, HAlign::Left, 4),
  }, VAlign::Top));
  c.add(std::move(p));
}

void addCardBetRules(pictures::Catalogue& c) {
  constexpr forms::Colour kInk = 0x00202020, kGreen = 0x00208C20;
  const TextStyle body = style(Family::Sans, 13, kInk);
  Picture p = blank(kCardBetRules, 749, 522, 0x00FFFFFF);
  p.elements.emplace_back(block(
      {20, 8, 709, 44},
      {paragraph("DEVUVIZE RE RO!  Speriamo di no", style(Family::Heavy, 28, kGreen, true), HAlign::Centre)}));
  // Keeps the title's margins, 20 to 20 + 709 = 729, and lies in the gap between the title's box,
  // which ends at 52, and the text, which starts at 64.
  p.elements.emplace_back(Line{{20, 56}, {729, 56}, {kGreen, 2}});
  // The example near the end applies point 4: with a pool of 50, a bet of 10 leaves 10%, which is
  // 5, on a match, and otherwise takes 10%, leaving 45. Its figures are plain text and must be
  // reworked by hand if that rule changes.
  p.elements.emplace_back(block({24, 64, 701, 450}, {
      lead("1. ", "Digita il montepremi iniziale (soldi o punti) e la percentuale di partenza (nell'esempio 100): "
                  "sono i punti di percentuale che potrai giocare durante la partita.",
           body, 0),
      lead("2. ", "Dieci carte coperte sono in colonna e ognuna nasconde uno zuzovar diverso. Le carte da 1 a 9 "
                  "portano i nomi di nove concorrenti: GUSPO, FENDRA, MORVI, TERBA, DILVO, NERPA, COSBI, OPRILA e "
                  "SUDRO; la decima è la \"Decima Carta\".",
           body, 5),
      lead("3. ", "Per prima cosa scommetti in anticipo sulla Decima Carta: scegli lo zuzovar che credi sia sotto "
                  "di lei e attribuiscile una parte della percentuale.",
           body, 5),
      lead("4. ", "Poi, per le carte da 1 a 8, una alla volta, metti uno zuzovar accanto alla carta e gioca una "
                  "percentuale. Se sotto la carta c'è proprio quello zuzovar, il montepremi si riduce alla "
                  "percentuale che hai giocato (giocando 10, ne resta il 10%); se è diverso, il montepremi perde "
                  "quella percentuale (giocando 10, perde il 10%). Speri quindi di sbagliare: speriamo di no! Prima "
                  "di scoprire la carta vedi tutti e due i montepremi possibili.",
           body, 5),
      lead("5. ", "Se lo zuzovar scelto per la Decima Carta compare sotto una carta con il nome, la percentuale "
                  "giocata in anticipo è persa: scegli un altro zuzovar e attribuiscigli una nuova percentuale.",
           body, 5),
      lead("6. ", "Se dopo aver scoperto una carta il montepremi è sotto 1, la partita finisce e non vinci nulla.",
           body, 5),
      lead("7. ", "Dopo l'ottava carta, la percentuale che non hai consumato viene tolta dal montepremi e si "
                  "scoprono insieme le ultime due carte: la nona, su cui nessuno scommette, e la Decima Carta. Se "
                  "la Decima Carta è lo zuzovar che hai scelto vinci la percentuale che le hai attribuito del "
                  "montepremi, altrimenti vinci il montepremi meno quella somma.",
           body, 5),
      lead("Esempio: ", "montepremi 50 e percentuale 100. Se giochi 10 su una carta, il montepremi diventa 5 se lo "
                        "zuzovar è lo stesso e 45 se è diverso.",
           body, 10),
      lead("Attenzione: ", "se giochi con soldi veri, fallo in famiglia e non nei locali pubblici.", body, 6),
      lead("Consiglio: ", "non avere fretta e stai attento alla percentuale che digiti, perché quella che ti rimane "
                          "diminuisce dopo ogni scommessa.",
           body, 6),
  }, VAlign::Top));
  c.add(std::move(p));
}

}  // namespace

// Has no range check: 3 gives "cards/symbol-03", while 11 gives an id under which addCardSymbols
// adds nothing.
std::string cardSymbol(int s) { return "cards/symbol-" + twoDigits(s); }

// Adds fourteen pictures, ten of them symbols, each under an id of its own. No step reads what
// another added, so none depends on their order.
void addCardPictures(pictures::Catalogue& c) {
  addCardSymbols(c);
  addCardBack(c);
  addEmptySquare(c);
  addMemoRules(c);
  addCardBetRules(c);
}

}  // namespace games::cards
