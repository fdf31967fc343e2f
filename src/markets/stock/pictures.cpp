// The stock tools' pictures: reminders and rules as dark text on a light
// page, with the colour legend and the slot labels drawn where the text
// speaks of them.

#include "markets/stock/pictures.h"

#include <array>
#include <string>
#include <vector>

#include "markets/stock/portfolio.h"
#include "pictures/build.h"

namespace markets::stock {

namespace {

using namespace ::pictures;

// A Colour keeps red in its lowest byte and blue in the third, so 0x00800000 is navy and
// 0x00000080 is dark red. The bare hexadecimal literals further down use the same order; where the
// parts are easier to read as red, green, blue, the code calls rgb instead.
constexpr Colour kInk = 0x00202020;
constexpr Colour kPage = 0x00FFFFFF;
constexpr Colour kOlive = 0x00004040;
constexpr Colour kNavy = 0x00800000;
constexpr Colour kDarkRed = 0x00000080;

// The values of one text page, filled by position in braces, so the order of the fields matters to
// every page call. The two shown sizes come last and may be left out, which keeps them at 0.
struct Page {
  const char* id;
  int width, height;
  Colour accent;
  const char* title;
  std::vector<std::string> paragraphs;
  double size;     // body text, pixels
  // A y position measured from the top of the picture, not a height. The body starts at y 62, so
  // this must be above 62 and should stay inside the frame.
  double textEnd;  // the text block ends here; a drawing may follow below
  // What its picture box shows of it inside the box's sunken edge, where
  // the picture is larger than that (0: the whole picture). The page, its
  // frame included, is drawn there; the rest is ground the box cuts.
  int shownWidth = 0, shownHeight = 0;
};

// Builds the common layout from the top down: title band from y 12 to 46, rule at 50, body from 62
// to textEnd. The picture is returned by value, so a caller can add its own drawing below the text
// before handing it on.
Picture page(const Page& pg) {
  Picture p = blank(pg.id, pg.width, pg.height, kPage);
  // The blank keeps the full size, while the frame and all the text are laid out in w by h. A 610
  // by 370 picture shown at 605 by 357 has its frame at 605 by 357, a title 565 wide and a rule
  // ending at x 585.
  const double w = pg.shownWidth ? pg.shownWidth : pg.width;
  const double h = pg.shownHeight ? pg.shownHeight : pg.height;
  p.elements.emplace_back(edge(w, h, kPage, pg.accent, 4));
  p.elements.emplace_back(block({20, 12, w - 40, 34},
                                {paragraph(pg.title, style(Family::Heavy, pg.size + 8, pg.accent, true),
                                           HAlign::Centre)},
                                VAlign::Top));
  p.elements.emplace_back(Line{{20, 50}, {w - 20, 50}, {pg.accent, 2}});
  std::vector<Paragraph> body;
  // The gap above a paragraph is 0 for the first and 8 for the others. It is chosen by whether
  // body is still empty, so the test has to run before the new paragraph is in the list.
  for (const std::string& s : pg.paragraphs)
    body.push_back(paragraph(s, style(Family::Sans, pg.size, kInk), HAlign::Left, body.empty() ? 0 : 8));
  p.elements.emplace_back(block({30, 62, w - 60, pg.textEnd - 62}, std::move(body), VAlign::Top));
  return p;
}

// The nine legend labels of the grid window, codes 1 to 9.
void legend(Picture& p, double x, double y, double w) {
  const char* captions[] = {"oltre - 3", "oltre - 2", "oltre - 1", "oltre - 0", "0",
                            "oltre +0",  "oltre +1",  "oltre +2",  "oltre +3"};
  // Nine cells share the width left by eight gaps of 6. For w = 670 that is (670 - 48) / 9, about
  // 69.1 a cell, and the ninth cell ends exactly at x + w.
  const double cell = (w - 8 * 6) / 9;
  for (int code = 1; code <= 9; ++code) {
    const Box b{x + (cell + 6) * (code - 1), y, cell, 40};
    // The optional is read without a test because changeCodeColour has a colour for every code
    // from 0 to 9, and the loop stays within 1 to 9. Taking the colour from there keeps the legend
    // equal to the grid's own cells.
    p.elements.emplace_back(rect(b, solid(*changeCodeColour(code)), Stroke{kInk, 1}));
    // The caption has to stay readable on its ground: grey on the white of code 5, dark ink on the
    // paler codes 3, 4, 6 and 7, and white on the strong colours of 1, 2, 8 and 9.
    const Colour text = code == 5 ? 0x00808080 : (code == 4 || code == 6 || code == 3 || code == 7) ? kInk : kPage;
    p.elements.emplace_back(block(b, {paragraph(std::string(captions[code - 1]) + "\ndigita " + std::to_string(code),
                                                style(Family::Sans, 11, text, true), HAlign::Centre)}));
  }
}

// One slot of the diary, its four labels with a class chosen.
void slot(Picture& p, double x, double y, const char* heading, int code) {
  const char* captions[] = {"oltre +50", "fino +50", "fino -50", "oltre -50"};
  const Colour face = 0x00C8D0D4, green = 0x0000C000, red = 0x000000FF;
  // Rows are codes, columns the labels from top to bottom. A large move lights the small label of
  // its side as well: code 4 lights both rises and code 1 both falls, while 3 and 2 light only the
  // "fino" label.
  const bool on[5][4] = {{}, {false, false, true, true}, {false, false, true, false}, {false, true, false, false},
                         {true, true, false, false}};
  p.elements.emplace_back(
      block({x, y, 80, 20}, {paragraph(heading, style(Family::Sans, 12, kInk, true), HAlign::Centre)}));
  for (int r = 0; r < 4; ++r) {
    // The 8 extra pixels part the two rises from the two falls. The labels start at 24, 52, 88 and
    // 116 below y.
    const Box b{x, y + 24 + 28.0 * r + (r >= 2 ? 8 : 0), 80, 26};
    const Colour fill = on[code][r] ? (r < 2 ? green : red) : face;
    p.elements.emplace_back(rect(b, solid(fill), Stroke{kInk, 1}));
    p.elements.emplace_back(block(b, {paragraph(captions[r], style(Family::Sans, 11, kInk), HAlign::Centre)}));
  }
}

// The worked example of the study zone: one day's hourly chart of the index,
// each slot's column lined up over the four labels its move colours, and the
// next day's prices. The labels are coloured from the chart's own levels.
namespace study {

constexpr int kSlots = 9;
// The index every quarter of an hour from 9 to 17.30: four quarters a slot,
// two in the last one.
constexpr std::array<int, 35> kLevels = {
    19900, 19935, 19925, 19960, 19980, 19995, 19975, 20000, 20010, 20015, 19995, 20000,
    19990, 19970, 19955, 19935, 19920, 19930, 19925, 19950, 19960, 19985, 19975, 20005,
    20020, 20010, 20015, 19995, 19990, 19970, 19975, 19945, 19930, 19940, 19950};
constexpr std::array<const char*, kSlots> kHeadings = {"9 - 10",  "10 - 11", "11 - 12", "12- 13",    "13 - 14",
                                                       "14 - 15", "15 - 16", "16 - 17", "17 - 17.30"};
constexpr std::array<const char*, kSlots + 1> kHours = {"9",  "10", "11", "12", "13",
                                                        "14", "15", "16", "17", "17.30"};
// Index of the level at which the slot opens. The level that closes a slot is also the one that
// opens the next, so neighbouring slots share a reading.
constexpr int firstQuarter(int slot) { return 4 * slot; }
constexpr int quartersOf(int slot) { return slot == kSlots - 1 ? 2 : 4; }
// The last slot starts at reading 32 and spans 2 quarters, and one more reading closes it: 32 + 2
// + 1 = 35. A change to the slots or to the levels that breaks this fit stops the build instead of
// reading past the array.
static_assert(firstQuarter(kSlots - 1) + quartersOf(kSlots - 1) + 1 == static_cast<int>(kLevels.size()));

// Closing level less opening level; what happens in between has no effect. Slot 0 goes from
// reading 0 to reading 4, 19980 - 19900 = 80, and slot 3 from reading 12 to 16, 19920 - 19990 =
// -70.
int moveOf(int slot) {
  return kLevels[static_cast<std::size_t>(firstQuarter(slot) + quartersOf(slot))] -
         kLevels[static_cast<std::size_t>(firstQuarter(slot))];
}

// The class the diary's four labels give a move: 4 "oltre +50" .. 1 "oltre -50".
int codeOf(int move) { return move > 50 ? 4 : move > 0 ? 3 : move >= -50 ? 2 : 1; }

// Only a rise needs a sign added, since to_string already writes the minus of a fall; 0 stays
// without a sign.
std::string signedPoints(int move) { return (move > 0 ? "+" : "") + std::to_string(move); }

}  // namespace study

// The moves, grounds, curve and lit labels are worked out from kLevels, but the moves named in the
// text (80, 30, -20, -70) are plain words. Changing the levels of the first four slots means
// changing that paragraph too.
Picture studyPicture() {
  using namespace study;
  Picture p = page({kFtseStudyPicture, 1070, 729, kNavy, "ZONA STUDIO - ESEMPIO",
                    {"A fine giornata guarda il grafico orario del FTSE Mib: per ogni fascia oraria clicca la "
                     "casella che descrive il movimento dell'indice, \"oltre +50\" e \"fino +50\" per i rialzi "
                     "(verde), \"fino -50\" e \"oltre -50\" per i ribassi (rosso).",
                     "Il giorno dopo scrivi sotto \"GIORNO DOPO\" i quattro prezzi: apertura, più alto, più basso e "
                     "chiusura, poi premi \"SALVA\". Il giorno viene memorizzato e lo schermo si svuota.",
                     "Nell'esempio: dalle 9 alle 10 l'indice sale di 80 punti (\"oltre +50\"), dalle 10 alle 11 di "
                     "30 (\"fino +50\"), dalle 11 alle 12 scende di 20 (\"fino -50\"), dalle 12 alle 13 di 70 "
                     "(\"oltre -50\"), e così via fino alle 17.30; il giorno dopo apre a 20000, tocca 20450 e 19900 "
                     "e chiude a 20300."},
                    18, 232, 1069, 725});

  // Slot s takes the column left + pitch * s, on the chart and over its labels.
  constexpr double left = 80, pitch = 84, top = 262, bottom = 440;
  // The vertical range must enclose every level, as nothing clips the curve; the present levels
  // run from 19900 to 20020.
  constexpr double low = 19880, high = 20040;
  // Pixels grow downwards, so the level is taken off the bottom edge. The 160 points fill 178
  // pixels: 19960 is half way up, at 440 - 89 = 351.
  const auto yOf = [&](double level) { return bottom - (level - low) / (high - low) * (bottom - top); };
  const Colour grid = 0x00C0C0C0, riseGround = rgb(226, 245, 226), fallGround = rgb(255, 228, 228);
  const Colour green = 0x0000C000, red = 0x000000FF;

  p.elements.emplace_back(textLine({left, 236, pitch * kSlots, 22}, "Grafico orario del FTSE Mib",
                                   style(Family::Sans, 15, kNavy, true), HAlign::Left));
  // The grounds go in ahead of the grid, the frame and the curve, just as each box adds its fill
  // ahead of its caption. The test is the same move > 0 that codeOf uses, so a ground cannot
  // disagree with the labels under it.
  for (int s = 0; s < kSlots; ++s)
    p.elements.emplace_back(rect({left + pitch * s, top, pitch, bottom - top},
                                 solid(moveOf(s) > 0 ? riseGround : fallGround)));
  // Lines at 19900, 19950 and 20000. Each label box is 16 high and starts 8 above its line, which
  // centres it there, and it ends 4 pixels short of the chart.
  for (int level = 19900; level <= 20000; level += 50) {
    p.elements.emplace_back(Line{{left, yOf(level)}, {left + pitch * kSlots, yOf(level)}, {grid, 1}});
    p.elements.emplace_back(textLine({24, yOf(level) - 8, left - 28, 16}, std::to_string(level),
                                     style(Family::Sans, 11, kInk), HAlign::Right));
  }
  // Nine slots have ten boundaries, hence the <= and the extra entry in kHours. The columns are
  // equally wide although the last covers only half an hour.
  for (int b = 0; b <= kSlots; ++b) {
    const double x = left + pitch * b;
    p.elements.emplace_back(Line{{x, top}, {x, bottom}, {grid, 1}});
    p.elements.emplace_back(textLine({x - 24, bottom + 4, 48, 16}, kHours[static_cast<std::size_t>(b)],
                                     style(Family::Sans, 12, kInk), HAlign::Centre));
  }
  p.elements.emplace_back(frame({left, top, pitch * kSlots, bottom - top}, kInk, 1));
  for (int s = 0; s < kSlots; ++s) {
    for (int q = 0; q < quartersOf(s); ++q) {
      // Point k of the slot, from 0 up to and including quartersOf(s). The last one is the next
      // slot's first level at the next column's left edge, so the curve runs on without a break. A
      // quarter takes 21 pixels in a full slot and 42 in the last; pitch is a double, so the
      // division keeps its fraction.
      const auto at = [&](int k) {
        return Point{left + pitch * s + pitch * k / quartersOf(s),
                     yOf(kLevels[static_cast<std::size_t>(firstQuarter(s) + k)])};
      };
      p.elements.emplace_back(Line{at(q), at(q + 1), {kNavy, 3}});
    }
    const int move = moveOf(s);
    p.elements.emplace_back(textLine({left + pitch * s, bottom + 22, pitch, 18}, signedPoints(move),
                                     style(Family::Sans, 13, move > 0 ? green : red, true)));
    // The slot is 80 wide in a column of 84, so 2 pixels centre it under its part of the chart.
    slot(p, left + pitch * s + 2, 490, kHeadings[static_cast<std::size_t>(s)], codeOf(move));
  }

  // These four prices repeat the ones in the last paragraph above, and the two must be changed
  // together.
  const char* prices[][2] = {{"apertura", "20000"}, {"+ alto", "20450"}, {"+ basso", "19900"}, {"chiusura", "20300"}};
  p.elements.emplace_back(textLine({850, 490, 190, 20}, "GIORNO DOPO", style(Family::Sans, 13, kInk, true)));
  for (int i = 0; i < 4; ++i) {
    // Rows start at 516, 548, 580 and 612; the last ends at 638, which leaves 14 pixels before the
    // button at 652. The panel begins at x 850, clear of the last column, which ends at 836.
    const double y = 516 + 32.0 * i;
    p.elements.emplace_back(textLine({850, y, 95, 26}, prices[i][0], style(Family::Sans, 14, kInk), HAlign::Left));
    addTextCell(p, {950, y, 90, 26}, prices[i][1], kPage, kInk, style(Family::Sans, 14, kInk));
  }
  addTextCell(p, {880, 652, 160, 30}, "SALVA", 0x00C8D0D4, kInk, style(Family::Sans, 14, kInk, true));
  return p;
}

// Shared by the two reminder pages. It is a std::string built during start-up, so addStockPictures
// must not be called from the initialiser of a global in another source file, where this text
// might not exist yet.
const std::string kCopyQuendri =
    "Se non l'hai ancora fatto, copia la cartella Quendri dalla chiavetta USB sul disco C: il programma vi "
    "legge e vi salva i suoi dati.";

}  // namespace

// Gives the catalogue one picture for each id in the header. The numbers that close a page are the
// text size, textEnd and, for some, the shown width and height.
void addStockPictures(Catalogue& c) {
  c.add(page({kStockReminderPicture, 597, 357, kOlive, "BORSA Valori",
              {kCopyQuendri, "Fatto questo, premi \"CONTINUA\" per aprire la griglia dei tuoi titoli.",
               "I dati dei titoli restano nel file della cartella: ogni \"Aggiorna\" li salva."},
              21, 340}));

  // Kept in a variable because the legend has to be added before the picture is moved into the
  // catalogue. The examples in the text agree with the legend: a rise of 0,32% is over +0, code 6,
  // and one of 1,22% is over +1, code 7.
  Picture grid = page({kGridRulesPicture, 730, 524, kOlive, "BORSA VALORI - ISTRUZIONI",
                       {"Nella colonna gialla a sinistra puoi scrivere fino a 30 nomi di titoli: clicca su una casella "
                        "e digita il nome.",
                        "La colonna a destra, all'inizio tutta a 0, accoglie il valore di oggi di ogni titolo, da 1 a "
                        "9, secondo la legenda colorata: per esempio un rialzo dello 0,32% è 6, un rialzo dell'1,22% "
                        "è 7.",
                        "\"Aggiorna\" colora l'ultima colonna secondo i valori digitati, sposta le altre colonne di "
                        "un posto a sinistra e salva i dati.",
                        "\"Zona calcoli\" e \"Correzione\" hanno istruzioni proprie."},
                       19, 410});
  // The text ends at 410 and the legend fills 430 to 470. Its 670 pixels from x 30 match the left
  // and right margins of the body text.
  legend(grid, 30, 430, 670);
  c.add(std::move(grid));

  // The text restates the rules of scoreStocks in words: 6 to 9 as rises, 1 to 4 as falls, and 5
  // on the plus side of the difference. A change to those limits must be made here as well.
  c.add(page({kRankingRulesPicture, 730, 524, kNavy, "ZONA CALCOLI - ISTRUZIONI",
              {"Scrivi in \"dal n.\" il primo giorno e in \"al n.\" l'ultimo giorno del calcolo: il giorno 1 è la "
               "colonna più a sinistra della griglia, il 35 la più recente.",
               "Poi premi un tasto: la classifica elenca i titoli dal punteggio più alto al più basso.",
               "\"Dal valore più alto\": la somma dei valori. \"Dalla quantità valore scelto\": quante volte compare "
               "il valore che clicchi nel riquadro colorato. \"Valori positivi\" (6 a 9) e \"valori negativi\" (1 "
               "a 4): quanti giorni. \"Passaggi\": quante volte il titolo passa da un rialzo a un ribasso o "
               "viceversa. \"Positivi consecutivi\" e \"negativi consecutivi\": la serie più lunga. \"Differenza\": "
               "i giorni da 5 in su meno i giorni in ribasso."},
              18, 505}));

  c.add(page({kCorrectionRulesPicture, 732, 530, kDarkRed, "CORREZIONE",
              {"Dopo un \"Aggiorna\" sbagliato puoi correggere qui ogni valore e ogni nome.",
               "Spostati sulla casella con il valore sbagliato, cancellalo e digita quello giusto.",
               "Quando hai finito premi \"Fatto\": i dati vengono salvati e la griglia colorata mostra subito la "
               "correzione."},
              23, 510}));

  c.add(page({kStrategiesPicture, 719, 525, kOlive, "CONSIGLI PRATICI",
              {"Aggiorna la griglia ogni giorno dopo la chiusura: bastano pochi minuti e la storia dei titoli "
               "resta completa.",
               "Le righe molto verdi indicano titoli in salita costante, quelle rosse titoli in discesa; un "
               "alternarsi fitto di verde e rosso indica un titolo nervoso.",
               "Confronta la classifica degli ultimi 5 o 10 giorni con quella di tutti i 35: un titolo che sale "
               "nella classifica breve può cambiare tendenza.",
               "Le classifiche sono un aiuto alla lettura della griglia, non una previsione sicura."},
              19, 505}));

  c.add(page({kGuessRulesPicture, 917, 317, kNavy, "Come si gioca a \"Indovina\"",
              {"Una figura compare per pochi istanti: il conto alla rovescia è in decimi di secondo.",
               "Indovina che cosa rappresenta prima che il tempo finisca. La partita dura 15 turni e ogni risposta "
               "giusta vale un punto."},
              23, 300}));

  // The frame follows the shown 605 by 357, so textEnd has to stay above 357 and not merely above
  // the full height of 370.
  c.add(page({kFtseReminderPicture, 610, 370, kNavy, "FTSE Mib",
              {kCopyQuendri, "Il diario è il file Ftse.dat della cartella Quendri. Fatto questo, premi \"CONTINUA\"."},
              21, 345, 605, 357}));

  c.add(studyPicture());

  // Only the width is cut, by one pixel. A shown height equal to the picture's own works like 0,
  // but it must be kept in step if the height changes.
  c.add(page({kFtseIntroPicture, 838, 421, kNavy, "PRESENTAZIONE",
              {"Il diario ricorda, giorno per giorno, come si è mosso il FTSE Mib in ognuna delle nove fasce orarie "
               "e come è andato il giorno seguente.",
               "Prima si studia: \"Zona studio\" spiega come registrare un giorno. Poi si prevede: le tre "
               "previsioni cercano nel diario i giorni con le fasce più simili a quelle di oggi e mostrano che cosa "
               "è successo il giorno dopo.",
               "\"Correzione\" riporta sullo schermo un giorno memorizzato; \"Menu iniziale\" torna al menu."},
              19, 405, 837, 421}));

  c.add(page({kFtseForecastPicture, 838, 491, kNavy, "ZONA PREVISIONE",
              {"\"PREVISIONE Totale\" conta le fasce uguali fra oggi e ogni giorno memorizzato; \"PREVISIONE "
               "Inizio\" le conta dalla prima fascia (9 - 10) e si ferma alla prima diversa; \"PREVISIONE Fine\" "
               "le conta dall'ultima (17 - 17.30) all'indietro.",
               "La barra sotto \"attendibilità\" mostra in percentuale quante delle nove fasce coincidono.",
               "La colonna \"ultimo\" mostra il giorno più recente con il punteggio migliore: di quanto è salito e "
               "sceso rispetto all'apertura e la differenza fra apertura e chiusura. La colonna \"media\" mostra la "
               "media di tutti i giorni con quel punteggio, e sopra il loro numero."},
              18, 475, 837, 491}));

  c.add(page({kFtseCorrectionPicture, 498, 255, kNavy, "CORREGGERE UN GIORNO",
              {"Scrivi nella casella il numero del giorno e premi il tasto accanto: il giorno torna sullo schermo.",
               "Cambia le caselle e i prezzi sbagliati, poi premi \"SALVA\"."},
              18, 240, 493, 253}));
}

}  // namespace markets::stock
