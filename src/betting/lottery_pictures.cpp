// The lottery tools' rules pictures (LOTTO, SUPERENALOTTO, TRIS, CARPE DIEM,
// WIN FOR LIFE), dark text on a white page with a few drawings of the boxes
// they speak of, and CARPE DIEM's clover and brick wall.

#include <string>
#include <vector>

#include "betting/pictures.h"
#include "betting/rules_page.h"
#include "pictures/build.h"

namespace betting {

namespace {

using namespace ::pictures;
using namespace page;

// Builds the lottery rules pages and the two CARPE DIEM pictures from shapes and text in code,
// with no image files. Each function starts from a blank picture with a catalogue name and a pixel
// size, then adds elements from back to front and returns the result by value. The rules pages
// share the helpers heading, text, cell and limitRow, while clover and brickWall build paths and
// rectangles directly. addLotteryPictures runs all the functions and puts the results into the
// catalogue, where windows and other pictures find them by name.
constexpr Colour kLottoRed = 0x000000C0;
// In these colour values the low byte is red and the third byte blue: 0x00C04040 has blue C0 over
// red and green 40.
constexpr Colour kSuperBlue = 0x00C04040;
constexpr Colour kTrisGreen = 0x00008000;
constexpr Colour kCarpeGreen = 0x00004000;
// Red E0 with green 60 and no blue gives the orange.
constexpr Colour kWinOrange = 0x000060E0;

// A row of boxes as a window shows them: a name, then min. and max.
void limitRow(Picture& p, double x, double y, const std::string& name, const std::string& min, const std::string& max,
              Colour colour) {
  // The boxes are 60, 30 and 30 wide with gaps of 6, so they start at 0, 66 and 102 and the row is
  // 132 wide. At x = 20 it ends at 152, which leaves room for the text columns that start at 170
  // or 180.
  cell(p, {x, y, 60, 20}, name, colour, strong(12, kWhite));
  cell(p, {x + 66, y, 30, 20}, min, kWhite, strong(12));
  cell(p, {x + 102, y, 30, 20}, max, kWhite, strong(12));
}

// The limits in the drawn rows, the explanation and the example play all use the same figures, so
// a change to one of them has to be carried through the others.
Picture lottoDecades() {
  Picture p = blank(pictures::kLottoDecades, 735, 520, kWhite);
  heading(p, "LOTTO - DECINE E CADENZE", kLottoRed);
  p.elements.emplace_back(block({20, 58, 140, 20}, {paragraph("min.    max", strong(12), HAlign::Right)}));
  const char* rows[][3] = {{"decina 0", "0", "2"}, {"decina 6", "1", "1"}, {"cadenza 7", "0", "0"}};
  // Rows are 20 high at a step of 26, so they stand at 82, 108 and 134 with gaps of 6.
  for (int i = 0; i < 3; ++i) limitRow(p, 20, 82 + 26.0 * i, rows[i][0], rows[i][1], rows[i][2], kLottoRed);
  text(p, {180, 58, 535, 200},
       {"Il minimo e il massimo accanto a ogni decina dicono quanti dei cinque numeri possono cadere in quella "
        "decina, estremi compresi: la decina 6 va da 60 a 69, e con min. 1 e max 1 ogni giocata ha esattamente un "
        "numero fra 60 e 69.",
        "Il numero 90 conta nella decina 0, insieme ai numeri da 1 a 9, e non nella decina 9.",
        "Le cadenze funzionano allo stesso modo sull'ultima cifra: la cadenza 7 raccoglie 7, 17, 27, ... 87; con "
        "min. 0 e max 0 nessun numero della giocata finisce per 7."},
       14);
  text(p, {20, 270, 695, 240},
       {"Esempio: decina 0 con min. 0 e max 2, decina 6 con min. 1 e max 1, cadenza 7 con min. 0 e max 0. La "
        "giocata 5 - 63 - 90 - 21 - 44 è accettata: due numeri nella decina 0 (5 e 90), uno nella decina 6, "
        "nessuno che finisce per 7.",
        "ATTENZIONE: impostazioni contraddittorie rendono impossibile ogni giocata, per esempio un minimo di 3 in "
        "due decine diverse, oppure minimi di decine e di cadenze che cinque numeri non possono rispettare "
        "insieme. In quel caso, dopo 50000 tentativi, compare l'avviso \"PARAMETRI TROPPO STRETTI.\".",
        "Consiglio: prima di cliccare \"NUMERI DA GIOCARE\" prova a scrivere a mano una giocata valida."},
       14);
  return p;
}

Picture lottoPresence() {
  Picture p = blank(pictures::kLottoPresence, 740, 460, kWhite);
  heading(p, "LOTTO - PRESENZA 16 NUMERI", kLottoRed);
  const char* boxes[] = {"17", "45", "82", "3", "0", "0"};
  // Two columns and three rows from one index: i = 3 gives column 1 and row 1, so the box with 3
  // stands at x = 66, y = 88. The last row ends at 138, just above the limits at 150. The two
  // zeros show boxes left empty, which is why the text speaks of four numbers.
  for (int i = 0; i < 6; ++i) cell(p, {20 + 46.0 * (i % 2), 60 + 28.0 * (i / 2), 40, 22}, boxes[i], kWhite, strong(12));
  limitRow(p, 20, 150, "presenza", "1", "2", kLottoRed);
  text(p, {170, 58, 550, 180},
       {"Scrivi fino a sedici numeri diversi nelle caselle di \"Presenza numeri\", per esempio i numeri più "
        "ritardatari o i più frequenti della ruota, e sotto il minimo e il massimo di quanti di loro devono "
        "trovarsi fra i cinque numeri della giocata.",
        "Il programma estrae di nuovo finché il conteggio cade fra il minimo e il massimo. Le caselle con 0 "
        "restano vuote."},
       14);
  text(p, {20, 240, 700, 210},
       {"Esempio: 17, 45, 82 e 3 con min. 1 e max 2: ogni giocata contiene uno o due di questi quattro numeri.",
        "Con min. 4 e max 4 la giocata li contiene tutti e quattro; con min. 0 e max 0 non ne contiene "
        "nessuno.",
        "Un solo numero con min. 0 e max 0: quel numero è escluso da ogni giocata."},
       14);
  return p;
}

Picture lottoTenWheels() {
  Picture p = blank(pictures::kLottoTenWheels, 730, 515, kWhite);
  heading(p, "LOTTO - 10 RUOTE - PRESENZA 10 NUMERI", kLottoRed);
  // The 55 in the last example is the highest count there can be, eleven wheels with five numbers
  // each, so max 55 sets no upper limit; min. 11 is one hit per wheel on average.
  text(p, {20, 60, 690, 440},
       {"La presenza funziona come nella ruota singola, ma per dieci numeri, contati su tutti i numeri generati "
        "per le undici ruote.",
        "Scrivi fino a dieci numeri diversi e il minimo e il massimo di quante volte devono comparire nelle "
        "giocate delle undici ruote messe insieme.",
        "Esempio: i numeri 8 e 71 con min. 2 e max 3: fra tutte le ruote i due numeri compaiono in tutto due o tre "
        "volte, per esempio 8 su BARI e 71 su NAPOLI e su ROMA.",
        "Esempio: il numero 90 con min. 0 e max 0: il 90 non compare su nessuna ruota.",
        "Esempio: i numeri 1, 2, 3, 4, 5, 6, 7, 8, 9 e 10 con min. 11 e max 55: in media ogni ruota ha almeno un "
        "numero da 1 a 10."},
       15);
  return p;
}

Picture lottoElevenWheels() {
  Picture p = blank(pictures::kLottoElevenWheels, 755, 320, kWhite);
  heading(p, "LOTTO - 11 RUOTE - I PULSANTI", kLottoRed);
  text(p, {20, 60, 715, 250},
       {"Il primo pulsante mostra i numeri da giocare su ciascuna delle undici ruote. Mentre il programma cerca, "
        "una colonna cresce a indicare i tentativi; se i limiti di \"Presenza numeri\" sono troppo stretti "
        "compare un avviso nella sezione della presenza: allarga il minimo o il massimo.",
        "Il secondo pulsante apre la finestra della ruota singola.",
        "Il terzo pulsante torna al menu principale."},
       16);
  return p;
}

Picture superenalottoFilters() {
  Picture p = blank(pictures::kSuperenalottoFilters, 880, 475, kWhite);
  heading(p, "SUPERENALOTTO - FILTRI PER COLONNA", kSuperBlue);
  // The accepted examples all use the column 4 - 18 - 33 - 47 - 61 - 85, so changing one number
  // means working out each figure again: the sum 248, two even numbers, tens 0+1+3+4+6+8 = 22,
  // units 4+8+3+7+1+5 = 28 and two multiples of 3. The distance example needs a second column,
  // since a step from 4 to 30 is 26 and goes over the limit of 20.
  const std::vector<std::string> filters = {
      "1. Somma dei numeri: con min. 150 e max 300 la colonna 4 - 18 - 33 - 47 - 61 - 85 (somma 248) è accettata.",
      "2. Quantità di numeri pari: con min. 2 e max 4 la colonna 4 - 18 - 33 - 47 - 61 - 85 (due pari) è "
      "accettata.",
      "3. Somma delle decine: le decine di 4, 18, 33, 47, 61 e 85 sono 0, 1, 3, 4, 6 e 8, che sommate danno 22; "
      "con min. 20 e max 30 la colonna è accettata.",
      "4. Somma delle unità: le unità sono 4, 8, 3, 7, 1 e 5, somma 28; con min. 25 e max 35 la colonna è "
      "accettata.",
      "5. Distanza fra numeri vicini: fra 4 e 18 ci sono 14 numeri, fra 18 e 33 ce ne sono 15; con una distanza "
      "massima di 20 la colonna 4 - 30 - ... è scartata.",
      "6. Numeri divisibili per un divisore scelto: con divisore 3, min. 1 e max 2 la colonna 4 - 18 - 33 - 47 - "
      "61 - 85 (18 e 33) è accettata."};
  text(p, {20, 60, 840, 410}, filters, 15);
  return p;
}

Picture superenalottoButtons() {
  Picture p = blank(pictures::kSuperenalottoButtons, 930, 470, kWhite);
  heading(p, "SUPERENALOTTO - I PULSANTI", kSuperBlue);
  text(p, {20, 60, 890, 400},
       {"Il primo pulsante mostra sei numeri che rispettano tutte le condizioni. Mentre il programma cerca, una "
        "colonna blu cresce a indicare i tentativi. Se nessuna giocata può essere trovata si apre una piccola "
        "finestra con le colonne bloccate da ciascuno di tre filtri: allarga il filtro che ne blocca di più.",
        "Il secondo pulsante apre la finestra \"SUPERENALOTTO - Probabilità uscita numeri\", dove a ogni numero da "
        "1 a 90 si dà un peso, la probabilità di uscita: i pesi restano memorizzati per tutta la sessione.",
        "Il terzo pulsante torna al menu iniziale."},
       17);
  return p;
}

Picture tris() {
  Picture p = blank(pictures::kTris, 730, 520, kWhite);
  heading(p, "TRIS - LA CORSA DEI CAVALLI", kTrisGreen);
  // Draws ten of the twenty horses, enough to show the idea; the last row starts at 64 + 22 * 9 =
  // 262.
  for (int h = 0; h < 10; ++h) {
    const double y = 64 + 22.0 * h;
    cell(p, {20, y, 30, 18}, std::to_string(h + 1), kTrisGreen, strong(12, kWhite));
    // h counts from 0, so h == 3 is horse number 4, which shows the energy 0 of a horse that does
    // not run.
    cell(p, {56, y, 44, 18}, h == 3 ? "0" : "100", kWhite, strong(12));
  }
  text(p, {120, 60, 590, 450},
       {"Venti cavalli numerati corrono una corsa simulata. Accanto al numero di ogni cavallo c'è la sua energia: "
        "100 se non la cambi; scrivi 0 per un cavallo che non corre.",
        "Più energia ha un cavallo, più spesso arriva fra i primi: alza l'energia dei cavalli favoriti e "
        "abbassala per quelli che ti sembrano meno in forma.",
        "La velocità della corsa decide quanto in fretta si muovono i cavalli sullo schermo: si consiglia 20.",
        "Al traguardo il programma mostra i primi dieci arrivati: sono i numeri da giocare per la TRIS, nell'ordine "
        "di arrivo."},
       16);
  return p;
}

Picture carpeDiem() {
  Picture p = blank(pictures::kCarpeDiem, 640, 475, kWhite);
  heading(p, "\"CARPE DIEM\" - COME SI GIOCA", kCarpeGreen);
  // Refers to the clover by its catalogue name and does not build it here. The clover and the wall
  // are added to the catalogue after this page, so the names cannot be looked up while the page is
  // being made. The box of 60 by 48 keeps nearly the proportions of the 81 by 65 original.
  p.elements.emplace_back(Nested{pictures::kClover, {20, 60, 60, 48}});
  p.elements.emplace_back(Nested{pictures::kBrickWall, {86, 60, 60, 48}});
  text(p, {160, 58, 460, 120},
       {"Ogni clic su \"Premi qui e........Buona Fortuna\" gira le dieci caselle: in ognuna esce un quadrifoglio o "
        "un muro di mattoni."},
       15);
  // The chances in this text follow from one clover in every "difficulty" turns: 2,5 gives 1 / 2.5
  // = 2 in 5. For 5 and 4, ten positions with chance 1/5 give four or more clovers with
  // probability about 0.121, roughly one press in eight. These figures must change if the number
  // of positions or the rule of the gate does.
  text(p, {20, 150, 600, 320},
       {"\"Grado di difficoltà\": con 5 esce un quadrifoglio una volta su cinque, con 2 una volta su due, con 1 "
        "sempre. Sono ammessi anche i decimali, con la virgola: con 2,5 esce un quadrifoglio due volte su cinque.",
        "\"Numero di quadrifogli usciti per visualizzare le combinazioni\": quanti quadrifogli devono uscire "
        "perché compaiano le giocate. Con 5 e 4 succede circa una volta su otto.",
        "Se escono abbastanza quadrifogli, i riquadri mostrano una giocata fortunata per SUPERENALOTTO, WIN FOR "
        "LIFE, CORSA TRIS, TOTOGOL, TOTOCALCIO, TOTIP e LOTTO; altrimenti restano vuoti. Buona fortuna!"},
       15);
  return p;
}

Picture winForLifeGroups() {
  Picture p = blank(pictures::kWinForLifeGroups, 640, 475, kWhite);
  heading(p, "WIN FOR LIFE - GRUPPI DI NUMERI", kWinOrange);
  // Both rows reappear in the worked example below, so their limits and that sentence must stay in
  // step.
  limitRow(p, 20, 62, "1 - 10", "4", "6", kWinOrange);
  limitRow(p, 20, 88, "div. 3", "1", "3", kWinOrange);
  text(p, {170, 58, 450, 120},
       {"Per ognuno degli undici gruppi scrivi il minimo e il massimo di quanti dei dieci numeri giocati possono "
        "cadere nel gruppo, estremi compresi."},
       14);
  text(p, {20, 150, 600, 320},
       {"Un numero conta in tutti i gruppi che lo contengono: il 12 conta in \"11 - 20\", \"11 - 15\", \"div. 2\", "
        "\"div. 3\", \"div. 4\" e \"div. 6\".",
        "Esempio: \"1 - 10\" con min. 4 e max 6 e \"div. 3\" con min. 1 e max 3 danno giocate con quattro, cinque "
        "o sei numeri fino al 10 e da uno a tre multipli di 3.",
        "\"Premi qui per vedere i numeri da giocare\" cerca fino a 50000 volte dieci numeri che rispettano tutti i "
        "limiti. Se non li trova, il riquadro verde del filtro che ha scartato più giocate diventa rosso: allarga i "
        "suoi limiti."},
       14);
  return p;
}

Picture winForLifeChart() {
  Picture p = blank(pictures::kWinForLifeChart, 640, 475, kWhite);
  heading(p, "COME FUNZIONA IL PROGRAMMA", kWinOrange);
  // The 2000 balls are the 20 numbers times the 100 each starts with.
  text(p, {20, 58, 600, 410},
       {"Immagina un grande sacco con 100 palline per ognuno dei 20 numeri, 2000 palline in tutto, e 35000 "
        "estrazioni di dieci numeri: il programma ne mostra i risultati. Alla fine le barre del grafico, che si "
        "allungano a ogni uscita, dicono quante volte è uscito ogni numero.",
        "Per considerazioni personali, o per dati più oggettivi come lo studio delle estrazioni passate, puoi "
        "cambiare il numero di palline di un numero nel sacco immaginario: clicca sulla casellina a sinistra di "
        "ogni numero, quella con 100, e scrivi un nuovo numero da 0 a 500.",
        "Un esempio classico è aumentare le palline di un numero ritardatario.",
        "Dopo aver cambiato le palline premi \"START\" e guarda crescere le barre: alla fine puoi basare la tua "
        "giocata sui conteggi."},
       16);
  return p;
}

// One heart-shaped leaf pointing out from the centre (50, 50) of a
// 100 x 100 view box, turned by quarter turns.
std::string leaf(int quarterTurns) {
  // The start point and two cubic curves of three points each. The notch at (50, 16) lies lower
  // than the control points at y = 4, which pull the sides up into the two lobes of the heart. The
  // last point repeats the first, so the outline closes at the centre.
  const Point points[] = {{50, 50}, {22, 36}, {20, 4}, {50, 16}, {80, 4}, {78, 36}, {50, 50}};
  auto turn = [quarterTurns](Point q) {
    // One quarter turn clockwise about (50, 50), with y pointing down: the notch (50, 16) goes to
    // (84, 50), then (50, 84), then (16, 50). The braces build the new point before it is
    // assigned, so q.x is still the old value when it is read. With quarterTurns at 0 the point
    // stays as it is.
    for (int k = 0; k < quarterTurns; ++k) q = {100 - q.y, q.x};
    return q;
  };
  auto xy = [&](int i) {
    const Point q = turn(points[i]);
    // The cast to int keeps the path text short, as std::to_string on a double would write six
    // decimals. It loses nothing, because the points are whole numbers and a turn keeps them
    // whole; a fractional point would be cut off.
    return std::to_string(static_cast<int>(q.x)) + " " + std::to_string(static_cast<int>(q.y));
  };
  // For no turns this gives "M 50 50 C 22 36 20 4 50 16 C 80 4 78 36 50 50 Z".
  return "M " + xy(0) + " C " + xy(1) + " " + xy(2) + " " + xy(3) + " C " + xy(4) + " " + xy(5) + " " + xy(6) +
         " Z";
}

// A four-leaf clover on a meadow.
Picture clover() {
  // CARPE DIEM shows this picture at 1215 by 975, which is 15 times 81 by 65, so stretching does
  // not distort it. The same holds for the wall.
  Picture p = blank(pictures::kClover, 81, 65, rgb(0x6B, 0xA8, 0x4F));
  p.elements.emplace_back(rect({0, 0, 81, 65}, gradient(rgb(0x9C, 0xD0, 0x6E), rgb(0x3E, 0x7A, 0x2E))));
  // The 100 x 100 view is scaled by 0.58 into place, so the leaves' common centre (50, 50) lands
  // at 12 + 29 = 41 across and 29 down.
  const Box view{0, 0, 100, 100}, place{12, 0, 58, 58};
  // The stem comes before the leaves so that they cover its upper end. Its box lies 6 lower than
  // theirs, which takes the tip down to 64, just inside the height of 65. It has no fill, since a
  // filled curve would show as a sliver and not as a line.
  p.elements.emplace_back(Path{"M 50 50 Q 62 80 54 100", view, {12, 6, 58, 58}, std::nullopt,
                               Stroke{rgb(0x2C, 0x5A, 0x1C), 3}});
  for (int k = 0; k < 4; ++k)
    p.elements.emplace_back(Path{leaf(k), view, place, solid(rgb(0x1F, 0x8A, 0x2A)),
                                 Stroke{rgb(0x14, 0x5C, 0x1C), 1}});
  // Drawn last so that it covers the point where the leaves meet: 38 + 3 = 41 and 26 + 3 = 29 is
  // the leaves' centre worked out above.
  p.elements.emplace_back(ellipse({38, 26, 6, 6}, solid(rgb(0xB8, 0xE8, 0x9A))));
  return p;
}

// A red brick wall.
Picture brickWall() {
  Picture p = blank(pictures::kBrickWall, 81, 65, rgb(0xC8, 0xC0, 0xB0));
  // The brick size divides the picture evenly: five rows of 13 make 65, three bricks of 27 make
  // 81. A change to either needs new loop counts.
  constexpr double h = 13, w = 27;
  for (int row = 0; row < 5; ++row) {
    // Odd rows start half a brick to the left, at -13.5, so the joints of neighbouring rows do not
    // line up.
    const double offset = row % 2 == 0 ? 0 : -w / 2;
    // Five bricks are more than any row needs: an even row is covered by three, an odd one by
    // four, from -13.5 to 94.5. The rest lie beyond the right edge.
    for (int k = 0; k < 5; ++k) {
      const double x = offset + w * k;
      // The shade moves on by one with each brick and each row, so neighbours in a row always
      // differ: row 0 goes 0, 1, 2, 0, 1 and row 1 goes 1, 2, 0, 1, 2.
      const Colour brick = (row + k) % 3 == 0 ? rgb(0xA8, 0x32, 0x22) : (row + k) % 3 == 1 ? rgb(0xB8, 0x40, 0x2A)
                                                                                             : rgb(0x98, 0x2C, 0x1E);
      // Each brick is drawn 1 smaller on all sides, so the blank colour shows between two bricks
      // as a mortar joint 2 wide.
      p.elements.emplace_back(rect({x + 1, row * h + 1, w - 2, h - 2}, solid(brick)));
    }
  }
  return p;
}

}  // namespace

void addLotteryPictures(::pictures::Catalogue& catalogue) {
  // Goes through the functions themselves, calling each one once. A new picture needs a function
  // without parameters that returns a Picture, and an entry here; without the entry it never
  // reaches the catalogue.
  for (Picture (*make)() : {lottoDecades, lottoPresence, lottoTenWheels, lottoElevenWheels, superenalottoFilters,
                            superenalottoButtons, tris, carpeDiem, winForLifeGroups, winForLifeChart, clover,
                            brickWall})
    catalogue.add(make());
}

}  // namespace betting
