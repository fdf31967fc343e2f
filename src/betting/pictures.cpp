// The rules pictures of the betting tools: dark text on a white page, with
// small drawings of the cells and boxes the rules speak of.

#include "betting/pictures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "betting/totip.h"
#include "betting/rules_page.h"
#include "pictures/build.h"

namespace betting {

namespace {

using namespace ::pictures;
using namespace page;

// Same byte order as elsewhere in these tools: blue, green, red from the high byte down, which
// makes 0x00C00000 a blue and 0x000000FF a red.
constexpr Colour kGrey = 0x00E0E0E0;
constexpr Colour kGreen = 0x0000C000;
constexpr Colour kRed = 0x000000FF;
constexpr Colour kPink = 0x00C080FF;
constexpr Colour kTotocalcioBlue = 0x00C00000;
constexpr Colour kTotogolGreen = 0x00008000;
constexpr Colour kTotipMagenta = 0x00A000A0;

// How a tool draws its filter columns: its signs, the character that marks
// each one in a column's marks, and the colours and widths of its window.
struct ColumnLook {
  // Runs parallel to keys: the character keys[k] marks signs[k], so keys needs at least as many
  // characters as there are signs. The two are separate because a sign can be longer than one
  // character, as "4+" is, marked by '4'.
  std::vector<const char*> signs;
  const char* keys;
  double cellWidth;
  Colour numbers, marked;
  const char* minCaption;
  // Has to clear the min box, which ends 56 to the right of the column's left edge; the 60 and 64
  // used below leave a gap of 4 and 8.
  double maxLeft;  // of the max caption; its box follows 28 further
};

// TOTOCALCIO's "1", "X", "2", the marked signs green: marks holds, per
// match, the signs marked ("1X", "2", "").
const ColumnLook kTotocalcioColumn{{"1", "X", "2"}, "1X2", 24, kTotocalcioBlue, kGreen, "min.", 60};
// The earlier TOTOGOL tool's goal classes, the marked ones pink: marks holds
// one character a class, '0' for "01", '2', '3', '4' for "4+".
const ColumnLook kOldTotogolColumn{{"01", "2", "3", "4+"}, "0234", 26, kTotogolGreen, kPink, "min", 64};

// A filter column as the window shows it: 14 rows of the signs, with its
// min. and max boxes under it.
void filterColumn(Picture& p, const ColumnLook& look, double x, double y, const std::vector<std::string>& marks,
                  const std::string& min, const std::string& max, const std::string& label = "") {
  // Fourteen rows at this pitch take 238, and the limits start 6 below them: a column placed at y
  // = 104 has its min and max boxes at 348.
  constexpr double h = 15, pitch = 17;
  // With 24 wide cells the three signs end at x + 106 and the max box at x + 114. With 26 wide
  // cells the four signs end at x + 142. Columns set side by side have to leave at least that much
  // room.
  const double w = look.cellWidth;
  // The label sits 24 above the first row, so a labelled column needs free space there under the
  // page heading; the callers that pass one use y = 104 instead of 90.
  if (!label.empty()) caption(p, {x, y - 24, 110, 20}, label, strong(16));
  for (std::size_t m = 0; m < 14; ++m) {
    const double top = y + pitch * static_cast<double>(m);
    caption(p, {x, top, 22, h}, std::to_string(m + 1), strong(10, look.numbers));
    for (std::size_t k = 0; k < look.signs.size(); ++k) {
      // A row past the end of marks is drawn grey, so a short list is allowed and entries after
      // the fourteenth are ignored. For "1X" the keys '1' and 'X' are found and '2' is not, so two
      // cells are lit. A character missing from keys lights nothing.
      const bool on = m < marks.size() && marks[m].find(look.keys[k]) != std::string::npos;
      cell(p, {x + 26 + (w + 4) * static_cast<double>(k), top, w, h}, look.signs[k], on ? look.marked : kGrey,
           strong(10));
    }
  }
  const double bottom = y + pitch * 14 + 6;
  caption(p, {x, bottom, 30, 18}, look.minCaption, body(12), HAlign::Left);
  cell(p, {x + 30, bottom, 26, 18}, min, kWhite, strong(11));
  caption(p, {x + look.maxLeft, bottom, 28, 18}, "max", body(12), HAlign::Left);
  cell(p, {x + look.maxLeft + 28, bottom, 26, 18}, max, kWhite, strong(11));
}

// First paragraph of the three TOTOCALCIO example pages. The pieces join into one string, so each
// piece but the last ends with a space.
const std::string kGreenGrey =
    "Cliccando su un segno di una colonna filtro, il segno si colora di verde e il programma ne tiene conto "
    "quando genera la colonna. Cliccando su un segno verde, il segno diventa grigio e il programma non ne "
    "tiene più conto.";

// ---- TOTOCALCIO ----

Picture totocalcioTeamValue() {
  // The page makers share one scheme: blank fixes the identifier and the size, heading writes the
  // title, and the rest is placed by hand in page coordinates. Nothing flows, so a longer text has
  // to be checked against the box given to it and against the drawing below.
  Picture p = blank(pictures::kTotocalcioTeamValue, 732, 532, kWhite);
  heading(p, "TOTOCALCIO - VALORE SQUADRA", kTotocalcioBlue);
  text(p, {30, 66, 672, 250},
       {"Per ogni partita scrivi un valore per la squadra di casa, accanto a \"in casa\", e uno per la squadra "
        "ospite, accanto a \"fuori casa\": un numero intero da 1 a 999.",
        "Puoi usare, per esempio, i punti in classifica, i gol segnati oppure una tua valutazione personale "
        "di ogni squadra.",
        "Cliccando su \"Colonna da giocare\" il programma simula le partite partendo da questi valori e genera "
        "una colonna che ne rispecchia il risultato.",
        "Il programma dà già da solo una probabilità un po' più alta alla squadra di casa: non serve darle un "
        "valore più alto per questo motivo."},
       16);
  // Two rows as the window shows them.
  p.elements.emplace_back(rect({150, 340, 432, 110}, solid(kTotocalcioBlue), std::nullopt, 6));
  const TextStyle white = body(14, kWhite);
  const TextStyle yellow = strong(16, 0x0000FFFF);
  // One line per match, home value first. The closing text quotes 45 and 38 from the first line,
  // so the two have to change together.
  const char* values[2][2] = {{"45", "38"}, {"20", "27"}};
  for (int r = 0; r < 2; ++r) {
    // The rows start at 362 and 402 and are 24 high, so the second ends at 426, inside the panel
    // that runs from 340 to 450.
    const double top = 362 + 40.0 * r;
    caption(p, {170, top, 30, 24}, std::to_string(r + 1), yellow);
    caption(p, {210, top, 80, 24}, "in casa", white, HAlign::Left);
    cell(p, {300, top, 46, 24}, values[r][0], kWhite, strong(13));
    caption(p, {376, top, 90, 24}, "fuori casa", white, HAlign::Left);
    cell(p, {476, top, 46, 24}, values[r][1], kWhite, strong(13));
  }
  text(p, {30, 470, 672, 50},
       {"Nell'esempio la squadra di casa della partita 1 vale 45 e quella ospite 38: il segno 1 esce più "
        "spesso, ma anche X e 2 restano possibili."},
       14);
  return p;
}

Picture totocalcioSignCounts() {
  Picture p = blank(pictures::kTotocalcioSignCounts, 732, 532, kWhite);
  heading(p, "TOTOCALCIO - QUANTITÀ SEGNI 1, X e 2", kTotocalcioBlue);
  text(p, {30, 66, 672, 220},
       {"Per ogni segno scrivi un minimo e un massimo: quanti segni 1, quanti segni X e quanti segni 2 deve "
        "contenere la colonna da giocare.",
        "La colonna generata viene confrontata con le quantità scritte: se rispetta i limiti viene tenuta, "
        "altrimenti viene scartata e il programma ne genera un'altra.",
        "Per cambiare un limite clicca nella sua casella e scrivi il nuovo valore."},
       16);
  // The panel goes in before the captions and cells that lie on it; added after them, it would
  // cover them.
  p.elements.emplace_back(rect({130, 300, 472, 150}, solid(kTotocalcioBlue), std::nullopt, 6));
  const TextStyle white = strong(15, kWhite);
  // Label, minimum, maximum. The limits leave room for a real column: the minimums add up to 9 and
  // the maximums to 17, with 14 signs to place, for instance 6, 4 and 4. The text under the panel
  // repeats these numbers.
  const char* rows[3][3] = {{"Segni 1", "4", "7"}, {"Segni X", "3", "5"}, {"Segni 2", "2", "5"}};
  for (int r = 0; r < 3; ++r) {
    const double top = 318 + 42.0 * r;
    caption(p, {150, top, 90, 28}, rows[r][0], white, HAlign::Left);
    caption(p, {250, top, 70, 28}, "minimo", white, HAlign::Left);
    cell(p, {324, top, 42, 28}, rows[r][1], kWhite, strong(15));
    caption(p, {400, top, 80, 28}, "massimo", white, HAlign::Left);
    cell(p, {484, top, 42, 28}, rows[r][2], kWhite, strong(15));
  }
  text(p, {30, 466, 672, 56},
       {"Con questi limiti ogni colonna generata ha da 4 a 7 segni 1, da 3 a 5 segni X e da 2 a 5 segni 2; "
        "i segni in tutto sono sempre 14."},
       14);
  return p;
}

Picture totocalcioExample1() {
  Picture p = blank(pictures::kTotocalcioExample1, 732, 532, kWhite);
  heading(p, "TOTOCALCIO - ESEMPIO 1: LA COLONNA VINCENTE", kTotocalcioBlue);
  // Seven rows have one sign, five have two and two have all three, fourteen together. The two
  // full rows match whatever is drawn, so reaching the minimum of 11 takes nine matches in the
  // other twelve.
  filterColumn(p, kTotocalcioColumn, 40, 90,
               {"1", "1X", "X", "12", "2", "1X2", "1", "X2", "1", "1X", "2", "X", "12", "1X2"}, "11", "14");
  text(p, {200, 66, 510, 456},
       {kGreenGrey,
        "L'uso più frequente di una colonna filtro è colorare, con doppie e triple, la colonna che si pensa "
        "possa vincere, e scrivere valori alti nelle caselle del minimo e del massimo, come qui minimo 11 e "
        "massimo 14. Ogni clic su \"Colonna da giocare\" genera poi una colonna compatibile con i parametri.",
        "Attenzione ai limiti troppo stretti: con una colonna senza doppie né triple, minimo 13 e massimo 14, "
        "le colonne valide sono così poche che il programma difficilmente ne troverà una, tenuto conto di "
        "tutti i filtri, entro i tentativi a sua disposizione."},
       15);
  return p;
}

Picture totocalcioExample2() {
  // Page widths differ by a few units, and the text box follows its own page: here it ends at 300
  // + 414 = 714, which leaves 20 before the edge at 734.
  Picture p = blank(pictures::kTotocalcioExample2, 734, 532, kWhite);
  heading(p, "TOTOCALCIO - ESEMPIO 2: SEGNI FISSI E SEGNI ESCLUSI", kTotocalcioBlue);
  // Four rows are marked, the same number as the minimum and the maximum, and that is what makes
  // the signs fixed: a column missing one of them counts 3 and fails.
  filterColumn(p, kTotocalcioColumn, 30, 104, {"", "1", "", "", "X", "", "", "", "2", "", "", "1", "", ""}, "4", "4",
               "A");
  // Seven rows are marked, as the text says, and the limits of 0 and 0 refuse a column that
  // matches even one. Column A reaches to 30 + 114 = 144, so this one can start at 160.
  filterColumn(p, kTotocalcioColumn, 160, 104, {"2", "", "X", "", "", "1", "", "2", "", "X", "", "", "2", "1"}, "0",
               "0", "B");
  text(p, {300, 66, 414, 456},
       {kGreenGrey, "Una colonna filtro può segnare anche meno di 14 partite.",
        "Segni fissi (disegno A): segna per esempio 4 segni e scrivi minimo 4 e massimo 4: ogni colonna "
        "generata contiene i 4 segni.",
        "Segni esclusi (disegno B): segna per esempio 7 segni e scrivi minimo 0 e massimo 0: nessuna colonna "
        "generata contiene uno di quei segni.",
        "Attenzione: limiti come una o più partite segnate su tutti e tre i segni, con minimo 0 e massimo 0, "
        "rendono impossibile una colonna valida."},
       15);
  return p;
}

Picture totocalcioExample3() {
  Picture p = blank(pictures::kTotocalcioExample3, 733, 532, kWhite);
  heading(p, "TOTOCALCIO - ESEMPIO 3: STATISTICA", kTotocalcioBlue);
  // One sign in each of the fourteen rows, since the drawing stands for a column that has already
  // come out. The 5 and 11 are repeated in the text beside it.
  filterColumn(p, kTotocalcioColumn, 30, 104, {"1", "X", "1", "2", "1", "1", "X", "2", "1", "X", "X", "1", "2", "1"},
               "5", "11", "A");
  // Seven signs are marked, so the maximum of 6 refuses just the columns that match them all, and
  // the minimum of 2 those that match none or one.
  filterColumn(p, kTotocalcioColumn, 160, 104, {"X", "", "2", "", "X", "2", "", "", "X", "", "2", "", "", "X"}, "2",
               "6", "B");
  text(p, {300, 66, 413, 456},
       {kGreenGrey,
        "Segna una colonna già uscita, per esempio quella del concorso precedente, con un minimo tra 4 e 6 e "
        "un massimo tra 8 e 12; valori più precisi si ricavano studiando i risultati concorso dopo concorso "
        "(disegno A, con minimo 5 e massimo 11).",
        "Oppure segna i segni nelle posizioni in cui non escono da molto tempo, con limiti adatti (disegno B, "
        "con minimo 2 e massimo 6)."},
       15);
  return p;
}

// The result column, its progress bar and the give-up panel, as in the window.
Picture totocalcioButtons() {
  // The drawing puts a found column and the give-up panel side by side for the reader, although by
  // the text a single search ends in one or the other.
  Picture p = blank(pictures::kTotocalcioButtons, 731, 401, kWhite);
  heading(p, "TOTOCALCIO - I PULSANTI IN BASSO A DESTRA", kTotocalcioBlue);
  p.elements.emplace_back(rect({20, 62, 150, 326}, solid(kTotocalcioBlue), std::nullopt, 6));
  const TextStyle white = strong(14, kWhite);
  // One character for each match. The loop reads indexes 0 to 13, so the string must keep at least
  // fourteen characters.
  const char* column = "1X12X1121X2112";
  for (int m = 0; m < 14; ++m) {
    const double top = 70 + 17.0 * m;
    caption(p, {28, top, 24, 16}, std::to_string(m + 1), white);
    cell(p, {58, top, 40, 16}, std::string(1, column[m]), 0x00FF0000, white);
  }
  // Drawn 150 high, while the fourteen rows beside it take 238, so it looks like a bar that
  // stopped before the end, as after a successful search.
  p.elements.emplace_back(rect({110, 70, 18, 150}, solid(0x00FF0000), Stroke{kInk, 1}));
  cell(p, {40, 318, 96, 56}, "Colonna da giocare", kGrey, strong(12));
  // The panel of a run that found nothing.
  p.elements.emplace_back(rect({190, 250, 190, 120}, solid(kRed), Stroke{kInk, 1}));
  caption(p, {196, 254, 180, 20}, "Parametri troppo stretti", strong(12), HAlign::Left);
  // The rejects add up to the attempts named in the text: 1820 + 0 + 22480 = 24300. A change to
  // one of these numbers has to keep that sum.
  const char* rows[3][2] = {{"colonna filtro 1", "1820"}, {"colonna filtro 2", "0"}, {"quantità segni", "22480"}};
  for (int r = 0; r < 3; ++r) {
    caption(p, {200, 282 + 28.0 * r, 110, 20}, rows[r][0], body(12), HAlign::Left);
    caption(p, {312, 282 + 28.0 * r, 60, 20}, rows[r][1], strong(12));
  }
  // The number of attempts is typed into the sentences, twice, and is not taken from the tool's
  // own constant. If the search limit changes, this text and the counts in the panel have to
  // follow.
  text(p, {400, 62, 311, 330},
       {"\"Colonna da giocare\" mostra, nelle 14 caselle subito sopra, la colonna generata dal programma che "
        "rispetta tutte le condizioni impostate nei filtri: a ogni clic una colonna nuova.",
        "Dopo il clic il diagramma sulla destra si allunga segnando l'avanzamento e si ferma quando è stata "
        "generata una colonna valida. Se arriva in fondo, il programma non ne ha trovata nessuna dopo 24300 "
        "combinazioni, e un piccolo riquadro elenca, filtro per filtro, le colonne scartate.",
        "Di regola conviene cambiare i parametri del filtro con più scarti, anche se non necessariamente; se "
        "24300 compare accanto a un solo filtro, cambia quel filtro.",
        "\"Torna al menu principale\" torna all'elenco principale dei giochi."},
       13);
  return p;
}

// ---- the earlier TOTOGOL tool ----

Picture oldTotogolValues() {
  Picture p = blank(pictures::kOldTotogolValues, 730, 532, kWhite);
  heading(p, "TOTOGOL - VALORE PER PRONOSTICO", kTotogolGreen);
  text(p, {30, 66, 670, 250},
       {"Ogni segno prende un valore da 0 a 100. Nello scegliere la colonna valida il programma favorisce, "
        "partita per partita, i segni con il valore più alto.",
        "Con tutti i valori a 10 ogni segno ha la stessa probabilità; 0 vuol dire che quel segno non viene mai "
        "scelto.",
        "I valori possono essere una tua opinione oppure essere copiati dai pronostici degli esperti, su un "
        "giornale o su internet.",
        "Per scrivere un valore clicca nella sua casella."},
       16);
  // One line per match, with the values in the order of the signs 01, 2, 3, 4+. The first line
  // gives equal chances; the second ends in 0, the case the closing text explains with the sign
  // 4+.
  const char* values[2][4] = {{"10", "10", "10", "10"}, {"40", "25", "10", "0"}};
  for (int r = 0; r < 2; ++r) {
    const double top = 350 + 50.0 * r;
    caption(p, {120, top, 80, 30}, "partita " + std::to_string(r + 1), strong(14), HAlign::Left);
    for (int k = 0; k < 4; ++k) {
      // The signs come from the filter column's look, so both drawings name the goal classes
      // alike. The fixed count of 4 has to match the size of that list, because the index is not
      // checked.
      cell(p, {210 + 110.0 * k, top, 40, 30}, kOldTotogolColumn.signs[static_cast<std::size_t>(k)], kPink, strong(13));
      cell(p, {254 + 110.0 * k, top, 46, 30}, values[r][k], kWhite, strong(13));
    }
  }
  text(p, {30, 460, 670, 60},
       {"Nella partita 1 i quattro segni hanno la stessa probabilità; nella partita 2 il segno 01 esce più "
        "spesso e il segno 4+ non esce mai."},
       14);
  return p;
}

Picture oldTotogolExample1() {
  Picture p = blank(pictures::kOldTotogolExample1, 730, 532, kWhite);
  heading(p, "TOTOGOL - ESEMPIO 1: LA COLONNA VINCENTE", kTotogolGreen);
  // The marks use the keys, not the captions: "02" lights the cells "01" and "2". The row "0234"
  // lights all four and therefore matches any result.
  filterColumn(p, kOldTotogolColumn, 40, 90,
               {"02", "3", "023", "2", "34", "0", "23", "2", "0234", "3", "02", "2", "34", "0"}, "11", "14");
  text(p, {220, 66, 490, 456},
       {"Cliccando su un simbolo, il simbolo diventa rosa: il programma ne tiene conto quando genera la colonna "
        "da giocare. Cliccando su un simbolo rosa, il simbolo diventa grigio e viene ignorato.",
        "L'uso abituale: colora una colonna filtro, con doppie, triple e quadruple, che dovrebbe contenere la "
        "colonna vincente, e scrivi valori alti nelle caselle min e max, come qui min 11 e max 14.",
        "Ogni clic sul pulsante della colonna genera poi una colonna adatta alle impostazioni."},
       16);
  return p;
}

Picture oldTotogolExample2() {
  Picture p = blank(pictures::kOldTotogolExample2, 733, 532, kWhite);
  heading(p, "TOTOGOL - ESEMPIO 2: SEGNI FISSI E SEGNI ESCLUSI", kTotogolGreen);
  // Five rows are marked and both limits are 5, so a column has to contain the five signs to pass;
  // a sixth mark would need new limits and a new text, which says five.
  filterColumn(p, kOldTotogolColumn, 30, 104, {"", "2", "", "", "0", "", "3", "", "", "4", "", "", "2", ""}, "5", "5");
  // Starts at 190 because the four signs of the first column reach to 30 + 142 = 172. Its five
  // marks with limits of 0 and 0 show the opposite case.
  filterColumn(p, kOldTotogolColumn, 190, 104, {"3", "", "", "0", "", "", "", "2", "", "", "4", "", "", "3"}, "0", "0");
  // The two captions stand where filterColumn would put its label, 24 above the columns at 104,
  // but in boxes 150 wide instead of 110.
  caption(p, {30, 80, 150, 20}, "segni fissi", strong(15));
  caption(p, {190, 80, 150, 20}, "segni esclusi", strong(15));
  text(p, {360, 66, 353, 456},
       {"Si possono segnare anche meno di 14 partite.",
        "Con min 5 e max 5 la colonna valida contiene di sicuro i cinque segni rosa: sono i segni fissi.",
        "Con min 0 e max 0 la colonna valida non contiene di sicuro nessuno dei segni rosa in quelle partite: "
        "sono i segni esclusi."},
       16);
  return p;
}

Picture oldTotogolSignCounts() {
  Picture p = blank(pictures::kOldTotogolSignCounts, 734, 532, kWhite);
  heading(p, "TOTOGOL - QUANTITÀ SEGNI", kTotogolGreen);
  text(p, {30, 66, 674, 200},
       {"Per ogni simbolo scrivi un minimo e un massimo. Il programma confronta la colonna generata con queste "
        "quantità e la mostra soltanto se rientra nei limiti; altrimenti la scarta.",
        "Per scrivere un limite clicca nella sua casella."},
       16);
  // Minimum and maximum for each sign, in the order of the look's signs. The limits can be met
  // together: the minimums add up to 6 and the maximums to 21, with 14 matches between them.
  const char* limits[4][2] = {{"2", "6"}, {"3", "7"}, {"1", "5"}, {"0", "3"}};
  for (int k = 0; k < 4; ++k) {
    // Rows are 48 apart and 30 high, so the fourth ends at 250 + 144 + 30 = 424, well inside the
    // page. The first starts where the text box above, 66 + 200, has 16 left over for its end.
    const double top = 250 + 48.0 * k;
    cell(p, {200, top, 44, 30}, kOldTotogolColumn.signs[static_cast<std::size_t>(k)], kPink, strong(14));
    caption(p, {260, top, 70, 30}, "minimo", body(15), HAlign::Left);
    cell(p, {334, top, 44, 30}, limits[k][0], kWhite, strong(14));
    caption(p, {400, top, 80, 30}, "massimo", body(15), HAlign::Left);
    cell(p, {484, top, 44, 30}, limits[k][1], kWhite, strong(14));
  }
  return p;
}

// ---- the TOTOGOL window's own filters ----

Picture totogol() {
  Picture p = blank(pictures::kTotogol, 732, 532, kWhite);
  heading(p, "NUOVO TOTOGOL", kTotogolGreen);
  // A page of text alone, which fills nearly the whole height. The limits 14, 7 and 5 and the
  // 24300 attempts are literals in the sentences, so a change in the tool's rules has to be
  // repeated here by hand.
  text(p, {24, 62, 684, 466},
       {"Il programma propone una colonna di sette numeri diversi da 1 a 14, mostrati nelle sette caselle verdi "
        "a destra nell'ordine in cui sono stati estratti.",
        "\"Filtro 1\", \"Filtro 2\" e \"Filtro 3\" confrontano riga per riga: contano le righe in cui il numero "
        "scritto è uguale al numero della colonna nella stessa riga. \"Filtro 4\" e \"Filtro 5\", in verde più "
        "scuro, guardano solo la presenza: contano i numeri scritti che la colonna contiene, in qualsiasi riga. "
        "Una casella con 0 non conta mai.",
        "Un filtro è rispettato quando il suo conteggio sta tra il suo min. e il suo max, da 0 a 7. In "
        "\"Filtri validi\" scrivi quanti dei cinque filtri, al minimo e al massimo, la colonna deve rispettare: "
        "con 5 e 5 li deve rispettare tutti.",
        "Il pulsante \"0\" di un filtro azzera i suoi sette numeri; min. e max restano come sono.",
        "Prima della ricerca i numeri sopra 14 diventano 14, i max sopra 7 diventano 7, il max dei filtri validi "
        "sopra 5 diventa 5, e un min. più alto del suo max prende il valore del max.",
        "\"Colonna da giocare\": a ogni clic una colonna nuova, mentre la barra a destra si allunga. Se dopo "
        "24300 tentativi nessuna colonna va bene, le caselle restano vuote e un avviso chiede di allargare i "
        "filtri.",
        "\"Torna al menu principale\" torna all'elenco principale dei giochi."},
       15);
  return p;
}

// ---- TOTIP ----

bool isMarked(const std::vector<int>& marked, int n) { return std::ranges::find(marked, n) != marked.end(); }

// One race row of pair cells; marked holds the marked pair codes.
void pairRow(Picture& p, double x, double y, const std::string& race, const std::vector<int>& marked, Colour on) {
  // Pair codes start at 1, hence the c - 1 in the position: code 1 stands at x + 92 and code 9 at
  // x + 292. Cells are 24 wide at a step of 25, which leaves a line of 1 between them.
  caption(p, {x, y, 90, 30}, race, strong(12), HAlign::Left);
  for (int c = 1; c <= totip::kPairCodes; ++c)
    cell(p, {x + 92 + 25.0 * (c - 1), y, 24, 30}, totip::pairCaption(c), isMarked(marked, c) ? on : kGrey, strong(9));
}

// Draws the horses in two lines of eight. The column comes from (h - 1) % 8 and the line from h <=
// 8, so horse 12 is fourth in the second line. A horse above 16 would land on top of an earlier
// one in that line.
void horseRows(Picture& p, double x, double y, const std::vector<int>& marked, Colour on) {
  caption(p, {x, y + 6, 90, 24}, "Corsa +", strong(12), HAlign::Left);
  for (int h = 1; h <= totip::kHorses; ++h)
    cell(p, {x + 92 + 25.0 * ((h - 1) % 8), y + (h <= 8 ? 0 : 20), 24, 19}, std::to_string(h),
         isMarked(marked, h) ? on : kGrey, strong(10));
}

Picture totipExclusion() {
  Picture p = blank(pictures::kTotipExclusion, 725, 477, kWhite);
  heading(p, "TOTIP - ESCLUSIONE ACCOPPIATE PER SINGOLA CORSA", kTotipMagenta);
  pairRow(p, 20, 80, "Prima corsa", {}, kRed);
  pairRow(p, 20, 116, "Seconda corsa", {9}, kRed);
  // The codes have to agree with the text below the drawing: 1 is "1 1", 5 is "X X" and 8 is "2
  // X", while the 9 of the second race is "2 2". A row without marks shows a race with no
  // exclusion.
  pairRow(p, 20, 152, "Terza corsa", {1, 5, 8}, kRed);
  horseRows(p, 20, 200, {3, 12}, kRed);
  // Starts at 350 because the pair cells reach to 20 + 92 + 200 + 24 = 336.
  text(p, {350, 66, 355, 400},
       {"Cliccando su un'accoppiata, l'accoppiata diventa rossa e il programma la lascerà fuori; cliccando su "
        "un'accoppiata rossa, diventa grigia e non viene più esclusa.",
        "L'esclusione vale per una sola corsa: un'accoppiata esclusa nella terza corsa non esce mai nella terza "
        "corsa, ma può uscire nelle altre.",
        "Si possono escludere quante accoppiate si vuole, e lo stesso vale per i numeri dei cavalli della "
        "\"Corsa +\"."},
       15);
  caption(p, {20, 400, 685, 40}, "Attenzione a non escludere troppo!", strong(18, kRed));
  text(p, {20, 260, 320, 120},
       {"Nel disegno: \"2 2\" non esce nella seconda corsa; \"1 1\", \"X X\" e \"2 X\" non escono nella terza; "
        "i cavalli 3 e 12 non escono nella \"Corsa +\"."},
       13);
  return p;
}

Picture totipComparison() {
  Picture p = blank(pictures::kTotipComparison, 733, 517, kWhite);
  heading(p, "TOTIP - COLONNA CONFRONTO", kTotipMagenta);
  // The marks support the worked example in the text: "1 X" is code 2, green in this race, "X X"
  // is code 5, green in the third, and of the horses 5 and 7 just the 5 is green. That makes
  // three, inside the limits 2 and 4.
  pairRow(p, 20, 70, "Prima corsa", {1, 2}, kGreen);
  // With no pair marked, this race cannot add a coincidence whichever pair comes out.
  pairRow(p, 20, 104, "Seconda corsa", {}, kGreen);
  pairRow(p, 20, 138, "Terza corsa", {5}, kGreen);
  pairRow(p, 20, 172, "Quarta corsa", {7, 8, 9}, kGreen);
  horseRows(p, 20, 214, {2, 5, 9, 11, 16}, kGreen);
  caption(p, {30, 268, 60, 26}, "Minimo", strong(13), HAlign::Left);
  cell(p, {96, 268, 34, 26}, "2", kWhite, strong(13));
  caption(p, {160, 268, 70, 26}, "Massimo", strong(13), HAlign::Left);
  cell(p, {234, 268, 34, 26}, "4", kWhite, strong(13));
  text(p, {350, 62, 363, 300},
       {"Cliccando su un'accoppiata, l'accoppiata diventa verde e il programma ne tiene conto; cliccando su "
        "un'accoppiata verde, torna grigia.",
        "In ogni corsa si possono segnare quante accoppiate si vuole, da nessuna a tutte, e lo stesso vale per "
        "i numeri della \"Corsa +\". Poi scrivi il numero minimo e il numero massimo di coincidenze che ti "
        "aspetti."},
       14);
  // The example refers to the marks, the horses and the two limits drawn above, so changing one of
  // them means counting the coincidences again.
  text(p, {20, 312, 693, 200},
       {"Nell'esempio sono segnate alcune accoppiate in qualche corsa e cinque numeri della \"Corsa +\", con "
        "Minimo 2 e Massimo 4. Una colonna conta una coincidenza per ogni corsa in cui l'accoppiata estratta è "
        "verde, e una per ogni cavallo estratto che è verde: la colonna con \"1 X\" nella prima corsa, \"X X\" "
        "nella terza e i cavalli 5 e 7 conta tre coincidenze ed è accettata.",
        "Con Minimo 5 e Massimo 5 vengono scartate le colonne con quattro coincidenze o meno; con Minimo 0 e "
        "Massimo 0 viene scartata ogni colonna con una o più coincidenze."},
       14);
  return p;
}

Picture totipQuantities() {
  Picture p = blank(pictures::kTotipQuantities, 732, 524, kWhite);
  heading(p, "TOTIP - QUANTITÀ SINGOLE ACCOPPIATE", kTotipMagenta);
  // Indexed from 0, while pairCaption takes codes from 1: element 0 is "1 1" with 2 and 3, and
  // element 3 is code 4, "X 1", with 0 and 0. Both arrays need an entry for each of the
  // kPairCodes.
  const char* mins[] = {"2", "0", "0", "0", "0", "0", "0", "0", "0"};
  // A pair can come out in at most six races, so 0 with 6 sets no limit; the first and the fourth
  // pair are the two that restrict the column.
  const char* maxs[] = {"3", "6", "6", "0", "6", "6", "6", "6", "6"};
  caption(p, {60, 134, 80, 26}, "Minimo", strong(13), HAlign::Left);
  caption(p, {60, 166, 80, 26}, "Massimo", strong(13), HAlign::Left);
  for (int c = 0; c < totip::kPairCodes; ++c) {
    // Columns are 50 apart and 34 wide; the ninth ends at 150 + 400 + 34 = 584.
    const double left = 150 + 50.0 * c;
    cell(p, {left, 80, 34, 44}, totip::pairCaption(c + 1), kGrey, strong(12));
    cell(p, {left, 134, 34, 26}, mins[c], kWhite, strong(13));
    cell(p, {left, 166, 34, 26}, maxs[c], kWhite, strong(13));
  }
  text(p, {30, 214, 672, 300},
       {"Ogni accoppiata ha un numero minimo e un numero massimo: i limiti entro i quali una colonna viene "
        "accettata.",
        "Minimo 2 e Massimo 3 per \"1 1\" danno colonne che la portano in due o tre delle sei corse.",
        "Minimo 0 e Massimo 0 per \"X 1\" danno colonne senza \"X 1\".",
        "Minimo 6 e Massimo 6 permettono soltanto colonne con quell'accoppiata in tutte le corse: è meglio "
        "evitarlo, perché la ricerca potrebbe andare oltre i limiti prefissati."},
       16);
  return p;
}

Picture totipButtons() {
  Picture p = blank(pictures::kTotipButtons, 725, 325, kWhite);
  heading(p, "TOTIP - I PULSANTI IN BASSO A DESTRA", kTotipMagenta);
  // Twelve signs, read in twos as the pairs of six races, followed by the two horses of the "Corsa
  // +".
  const char* column[] = {"1", "X", "2", "2", "X", "1", "1", "1", "X", "2", "2", "X", "7", "12"};
  const TextStyle white = strong(12, kWhite);
  for (int i = 0; i < 14; ++i) {
    // i / 2 is a whole-number division, so both cells of a pair get the same extra 2 per pair
    // above them. Cells 4 and 5 stand at 134 and 151, and cell 6 at 170: a step of 17 inside a
    // pair and 19 between pairs.
    const double top = 62 + 17.0 * i + (i / 2) * 2.0;
    cell(p, {30, top, 34, 16}, column[i], 0x00FF00FF, white);
  }
  text(p, {100, 62, 605, 250},
       {"\"Clicca qui per la colonna da giocare\" riempie le 14 caselle sopra il pulsante con una colonna che "
        "rispetta tutti i filtri: a ogni clic una colonna nuova.",
        "Con limiti troppo stretti, dopo alcune decine di secondi compare un avviso con le colonne scartate da "
        "ogni filtro: allarga il filtro con più scarti.",
        "\"Ritorna al menu principale\" torna al menu principale."},
       16);
  return p;
}

}  // namespace

// Each maker runs once and its picture goes to the catalogue. The makers are local to this file,
// so a new page stays out of reach until its function joins this list. They use the column looks
// and the shared text above, which are built at start-up, so this must not be called from another
// file's static initialisation.
void addBettingPictures(::pictures::Catalogue& catalogue) {
  for (Picture (*make)() :
       {totocalcioTeamValue, totocalcioSignCounts, totocalcioExample1, totocalcioExample2, totocalcioExample3,
        totocalcioButtons, oldTotogolValues, oldTotogolExample1, oldTotogolExample2, oldTotogolSignCounts, totogol,
        totipExclusion, totipComparison, totipQuantities, totipButtons})
    catalogue.add(make());
  // The lottery pages are made elsewhere and join the same catalogue, so a caller needs just this
  // one function for both sets.
  addLotteryPictures(catalogue);
}

}  // namespace betting
