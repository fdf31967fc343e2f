// The sudoku's pictures. Every text drawn here stands exactly as the players
// read it.

#include "games/sudoku/pictures.h"

#include <array>
#include <string>
#include <vector>

#include "pictures/build.h"
#include "pictures/championship.h"
#include "pictures/photo_steps.h"

namespace games::sudoku {

namespace {

using namespace ::pictures;

namespace plain = forms::plain;

constexpr Colour kRed = rgb(215, 0, 0);
constexpr Colour kDarkGrey = rgb(40, 40, 40);
constexpr Colour kGreen = rgb(60, 190, 60);
constexpr Colour kPeach = rgb(255, 224, 192);
constexpr Colour kBlue = rgb(20, 60, 170);
constexpr Colour kTear = rgb(90, 170, 255);
constexpr Colour kSkin = rgb(255, 205, 160);

constexpr Lines centred{};

// A few cells of a valid solution, scattered: row, column, digit.
constexpr std::array<std::array<int, 3>, 14> kShown = {{{0, 0, 5}, {0, 4, 7}, {1, 2, 8}, {1, 7, 3}, {2, 5, 1},
                                                       {3, 1, 4}, {3, 6, 9}, {4, 4, 2}, {5, 3, 6}, {5, 8, 7},
                                                       {6, 0, 9}, {7, 5, 4}, {8, 2, 1}, {8, 7, 6}}};

// A 9 x 9 grid with thicker lines between boxes and a few digits in it.
void addGrid(Picture& p, Box b, Colour ground, Colour lines, bool digits) {
  // The ground and border go in first, so that the lines and digits lie on top. Line widths are
  // shares of b.w and scale with the grid: at 380 wide the border is about 4.2, a line between
  // boxes 3.5 and a thin one just under 1.
  p.elements.push_back(rect(b, solid(ground), Stroke{lines, b.w / 90}));
  const double cw = b.w / 9, ch = b.h / 9;
  for (int i = 1; i < 9; ++i) {
    const double width = i % 3 == 0 ? b.w / 110 : b.w / 400;
    p.elements.push_back(Line{{b.x + cw * i, b.y}, {b.x + cw * i, b.y + b.h}, Stroke{lines, width}});
    p.elements.push_back(Line{{b.x, b.y + ch * i}, {b.x + b.w, b.y + ch * i}, Stroke{lines, width}});
  }
  if (!digits) return;
  const TextStyle digit = style(Family::Sans, ch * 0.7, lines, true);
  // Positions in kShown count from 0, unlike the cells in rules.h: {8, 7, 6} is a 6 in the ninth
  // row's eighth cell.
  for (const auto& [r, c, d] : kShown)
    p.elements.push_back(block({b.x + cw * c, b.y + ch * r, cw, ch}, {centred(std::to_string(d), digit)}));
}

// The same grid lying flat, seen from above its near edge: the far edge
// narrower than the near one, the rows deeper towards the viewer.
void addBoard(Picture& p, double centreX, double top, double bottom, double farWidth, double nearWidth,
              Colour ground, Colour lines) {
  // nearWidth must be greater than farWidth: with equal widths ratio is 1 and the horizon below
  // divides by zero. The setup banner's 1850 over 1250 gives 1.48.
  const double ratio = nearWidth / farWidth;
  // Depth runs from ratio at the far edge (v = 0) to 1 at the near one.
  const auto scale = [&](double v) { return 1 / (ratio - (ratio - 1) * v); };
  // The height at which the grid's side lines would meet, chosen so that at() gives top for v = 0
  // and bottom for v = 1. On the banner it is (1.48 * 275 - 662) / 0.48 = -531.25, above the
  // picture.
  const double horizon = (ratio * top - bottom) / (ratio - 1);
  // u runs from 0 at the left edge to 1 at the right, v from far to near. Equal steps of v are not
  // equal heights: on the banner v = 0.5 lands at y = 431, so the far half takes 156 of the 387
  // pixels and the near half 231.
  const auto at = [&](double u, double v) {
    return Point{centreX + (u - 0.5) * nearWidth * scale(v), horizon + (bottom - horizon) * scale(v)};
  };
  Polygon board;
  board.points = {at(0, 0), at(1, 0), at(1, 1), at(0, 1)};
  board.fill = solid(ground);
  board.stroke = Stroke{lines, 10};
  p.elements.push_back(board);
  for (int i = 1; i < 9; ++i) {
    const Stroke stroke{lines, i % 3 == 0 ? 7.0 : 2.0};
    // Two end points are enough: x and y both change linearly with the scale, so a straight line
    // on the grid stays straight in the picture.
    p.elements.push_back(Line{at(i / 9.0, 0), at(i / 9.0, 1), stroke});
    p.elements.push_back(Line{at(0, i / 9.0), at(1, i / 9.0), stroke});
  }
  for (const auto& [r, c, d] : kShown) {
    // The cell's row band, as wide as the row is in its middle.
    const double y = at(0, r / 9.0).y, h = at(0, (r + 1) / 9.0).y - y;
    // The digits stand upright and don't lean with the grid; only their size follows the depth. On
    // the banner the row bands grow from about 30 pixels at the far edge to 60 at the near one.
    const double x = at((c + 0.5) / 9, (r + 0.5) / 9).x, w = nearWidth * scale((r + 0.5) / 9) / 9;
    const TextStyle digit = style(Family::Sans, h * 0.8, lines, true);
    p.elements.push_back(block({x - w / 2, y, w, h}, {centred(std::to_string(d), digit)}));
  }
}

// A new mood needs its own case in addFace, which has no default and would leave the face blank.
// messagePicture also ties the thumbs-up to Wink.
enum class Mood { Wink, Cry, Angry, Asleep };

// A round cartoon face in box b.
void addFace(Picture& p, Box b, Colour skin, Mood mood) {
  // Features are placed in hundredths of the box's width, down as well as across, so b has to be
  // square for them to sit right. At 350 wide u is 3.5, and the sleeping mouth at (42, 64) starts
  // 147 right of and 224 below the box's corner.
  const double u = b.w / 100;
  const auto at = [&](double x, double y, double w, double h) { return Box{b.x + x * u, b.y + y * u, w * u, h * u}; };
  p.elements.push_back(ellipse(b, solid(skin), Stroke{plain::Black, 3 * u}));
  const Stroke thick{plain::Black, 4 * u};
  switch (mood) {
    case Mood::Wink:
      p.elements.push_back(ellipse(at(28, 28, 12, 18), solid(plain::Black)));
      // The curve is written in the small frame after it, which is fitted into the at() box. y
      // grows downward, so going from 5 to 2.5 in the middle and back makes an arch.
      p.elements.push_back(path("M 0 5 Q 10 0 20 5", {0, 0, 20, 6}, at(58, 34, 16, 5), std::nullopt, thick));
      p.elements.push_back(path("M 0 0 Q 50 60 100 0", {0, 0, 100, 40}, at(25, 58, 50, 22), std::nullopt, thick));
      break;
    case Mood::Cry:
      p.elements.push_back(path("M 0 0 Q 10 8 20 0", {0, 0, 20, 8}, at(24, 36, 18, 6), std::nullopt, thick));
      p.elements.push_back(path("M 0 0 Q 10 8 20 0", {0, 0, 20, 8}, at(58, 36, 18, 6), std::nullopt, thick));
      p.elements.push_back(ellipse(at(26, 46, 8, 16), solid(kTear)));
      p.elements.push_back(ellipse(at(66, 46, 8, 16), solid(kTear)));
      // The middle point pulls the curve without lying on it: half way along, y is (30 + 2 * -10 +
      // 30) / 4 = 10, so the mouth stays inside its 0..30 frame although that point is at -10.
      p.elements.push_back(path("M 0 30 Q 50 -10 100 30", {0, 0, 100, 30}, at(30, 66, 40, 14), std::nullopt, thick));
      break;
    case Mood::Angry:
      p.elements.push_back(Line{{b.x + 22 * u, b.y + 24 * u}, {b.x + 42 * u, b.y + 34 * u}, thick});
      p.elements.push_back(Line{{b.x + 78 * u, b.y + 24 * u}, {b.x + 58 * u, b.y + 34 * u}, thick});
      p.elements.push_back(ellipse(at(28, 38, 12, 12), solid(plain::Black)));
      p.elements.push_back(ellipse(at(60, 38, 12, 12), solid(plain::Black)));
      p.elements.push_back(rect(at(30, 66, 40, 10), solid(plain::White), thick, u));
      break;
    case Mood::Asleep:
      p.elements.push_back(path("M 0 0 Q 10 8 20 0", {0, 0, 20, 8}, at(24, 40, 18, 6), std::nullopt, thick));
      p.elements.push_back(path("M 0 0 Q 10 8 20 0", {0, 0, 20, 8}, at(58, 40, 18, 6), std::nullopt, thick));
      p.elements.push_back(ellipse(at(42, 64, 16, 12), solid(plain::Black)));
      break;
  }
}

// Banner of the setup window, 2139 x 683: the game's name, and under it a
// grid lying flat.
Picture setupBanner() {
  Picture p = blank(kSetupBanner, 2139, 683, rgb(30, 30, 60));
  p.elements.push_back(block({60, 10, 1100, 250}, {centred("SUDOKU", style(Family::Heavy, 200, plain::White, true))}));
  p.elements.push_back(block({1160, 70, 920, 190},
                             {centred("da competizione", style(Family::Handwriting, 120, rgb(255, 200, 0), true))}));
  // 1069.5 is half the picture's width. The far edge, at 275, clears the two title blocks, which
  // both end at 260.
  addBoard(p, 1069.5, 275, 662, 1250, 1850, plain::White, plain::Black);
  return p;
}

// The generator's patience picture, 489 x 828.
Picture patiencePicture() {
  Picture p = blank(kPatiencePicture, 489, 828, kRed);
  addFace(p, {70, 60, 350, 350}, rgb(255, 220, 0), Mood::Asleep);
  const TextStyle z = style(Family::Sans, 60, plain::White, true, true);
  p.elements.push_back(block({330, 20, 150, 90}, {centred("Z z z", z)}));
  p.elements.push_back(
      block({20, 440, 449, 130}, {centred("Pazienza!!!", style(Family::Heavy, 80, plain::White, true))}));
  // The 1000 has to stay below kMaxAttempts in rules.h, 9999, for these words to hold.
  p.elements.push_back(block({30, 580, 429, 220}, {centred("A volte si possono superare i 1000 tentativi.",
                                                          style(Family::Sans, 46, plain::White, true))}));
  return p;
}

// The board's title, 602 x 926: a figure holding up a grid, the game's name
// and the way to its rules.
Picture titlePicture() {
  Picture p = blank(kTitlePicture, 602, 926, rgb(255, 250, 235));
  p.elements.push_back(block({20, 20, 562, 130}, {centred("REDE DUDEVO", style(Family::Heavy, 78, kBlue, true))}));
  // Face, body and grid all centre on x = 301, half the width, and the limbs are mirrored about it
  // (256 and 346, 150 and 452), so moving one means moving its twin.
  addFace(p, {221, 170, 160, 160}, kSkin, Mood::Wink);
  // Body and arms holding the grid up.
  p.elements.push_back(rect({246, 330, 110, 200}, solid(kRed), Stroke{plain::Black, 4}, 30));
  p.elements.push_back(Line{{256, 360}, {150, 440}, Stroke{kSkin, 22}});
  p.elements.push_back(Line{{346, 360}, {452, 440}, Stroke{kSkin, 22}});
  p.elements.push_back(Line{{276, 530}, {260, 620}, Stroke{kBlue, 26}});
  p.elements.push_back(Line{{326, 530}, {342, 620}, Stroke{kBlue, 26}});
  // Drawn after the arms so that its ground covers the hands, which end at y = 440, 20 below the
  // grid's top edge. No digits, as the game itself starts from an empty grid.
  addGrid(p, {111, 420, 380, 380}, plain::White, plain::Black, false);
  p.elements.push_back(block({20, 815, 562, 95}, {centred("Clicca su \"Istruzioni\" per iniziare",
                                                          style(Family::Sans, 34, kRed, true))}));
  return p;
}

// The three messages of the left panel, 396 x 360, white words on black.
Picture messagePicture(const char* id, Mood mood, Colour skin, const char* head, const char* line) {
  Picture p = blank(id, 396, 360, plain::Black);
  addFace(p, {118, 16, 160, 160}, skin, mood);
  if (mood == Mood::Wink) p.elements.push_back(icon("ui-thumbs-up", {288, 70, 90, 90}, plain::White));
  // line may be null, head may not. Without a second line the heading gets the room of both, 160
  // high instead of 90; either way the text ends at y = 350.
  if (!line) {
    p.elements.push_back(block({10, 190, 376, 160}, {centred(head, style(Family::Heavy, 50, plain::White, true))}));
    return p;
  }
  p.elements.push_back(block({10, 190, 376, 90}, {centred(head, style(Family::Heavy, 50, plain::White, true))}));
  p.elements.push_back(block({10, 280, 376, 70}, {centred(line, style(Family::Sans, 40, plain::White, true))}));
  return p;
}

// The board's rules, 943 x 567: four titled sections.
Picture rulesPicture() {
  Picture p = blank(kRulesPicture, 943, 567, plain::White);
  p.elements.push_back(edge(943, 567, plain::White, plain::Black, 2));
  // Set large enough to fill the page; a face that runs wider is shrunk
  // evenly to fit by the block.
  const TextStyle heading = style(Family::Sans, 25, kRed, true);
  const TextStyle text = style(Family::Sans, 23, kDarkGrey);
  const auto line = [&](const char* s) { return pictures::paragraph(s, text); };
  const auto head = [&](const char* s, double before) {
    return pictures::paragraph(s, heading, HAlign::Left, before);
  };
  // The scoring section describes countPeers and place, so they change together: with 14 of a
  // cell's 24 tests on empty cells, a right digit wins 14 points and a wrong one loses 10.
  std::vector<Paragraph> rules{
      head("Presentazione.", 0),
      line("È il classico sudoku di 9 settori: ogni riga, ogni colonna e ogni settore devono contenere i numeri "
           "da 1 a 9 una sola volta. A differenza del sudoku tradizionale, questo parte senza alcun numero: per "
           "questo si chiama \"Rede Dudevo\"."),
      line("Il contapunti parte da 100: aumenta con ogni numero giusto e diminuisce con ogni numero sbagliato. "
           "A schema completo il tasto \"Invia la foto\" mostra il codice di controllo e le istruzioni per la "
           "foto."),
      head("Svolgimento:", 18),
      line("Ogni clic sul tasto \"Aiutino\" (al massimo 40) inserisce un numero nello schema; i numeri avuti "
           "in aiuto fanno guadagnare meno punti per i numeri giusti e perdere più punti per quelli sbagliati."),
      line("Cliccare su un numero da 1 a 9 della tastiera a destra, poi sulla casella che deve riceverlo."),
      line("Se il numero è giusto appare un messaggio positivo, il numero viene scritto e il contapunti aumenta; "
           "se è sbagliato appare un messaggio negativo e il contapunti diminuisce. Poi cliccare di nuovo su un "
           "numero."),
      head("Finale", 18),
      line("Dopo l'ultimo numero cliccare su \"Invia la foto\" e seguire le istruzioni."),
      head("Come si calcolano i punti", 18),
      line("Per un numero giusto il programma conta i numeri già presenti nella stessa riga, colonna e settore: "
           "meno ce ne sono, più punti si guadagnano. Per un numero sbagliato, più ce ne sono, più punti si "
           "perdono."),
  };
  p.elements.push_back(block({16, 12, 911, 543}, std::move(rules), VAlign::Top));
  return p;
}

// The steps for the result photo, 932 x 329 pixels, shared with VAZOV's
// "Tabella".
Picture photoStepsPicture() {
  // The steps quote the caption of Form51's own button, "Nascondi Istruzioni", so a new caption
  // there needs new words here. The last step starts as a std::string so that + can join the
  // shared championship name to it.
  return photoStepsCard(
      kPhotoStepsPicture, 932, 329, plain::Black,
      {"Cliccare sul tasto \"invia la foto\" è indispensabile perché viene visualizzato il codice di controllo, "
       "senza il quale la prova non può essere valida.",
       "Operazioni da eseguire:",
       "1) Controllare se è presente il codice di controllo in basso a destra. Se non c'è cliccare sul tasto "
       "\"nascondi istruzioni\" qui sotto e cliccare nuovamente su \"invia la foto\";",
       "2 Digitare il nome della squadra nella relativa casella in basso;",
       "3) Fotografare la schermata del PC con il cellulare (dopo aver cliccato su \"nascondi istruzioni\").",
       "4) Inviare la foto al proprio gruppo WhatsApp.",
       std::string("5) Il capitano della squadra sceglierà il tentativo migliore e lo invierà al numero WhatsApp "
                   "del ") + ::pictures::kChampionship + "."});
}

}  // namespace

// Draws each picture and hands it to the catalogue under its id. A new picture needs an id in
// pictures.h, a builder above and a line here.
void addSudokuPictures(pictures::Catalogue& c) {
  c.add(photoStepsPicture());
  c.add(setupBanner());
  c.add(patiencePicture());
  c.add(titlePicture());
  c.add(messagePicture(kRightPicture, Mood::Wink, kGreen, "BEN FATTO!", "Hai vinto"));
  c.add(messagePicture(kWrongPicture, Mood::Cry, kGreen, "PECCATO!", "Hai perso"));
  c.add(messagePicture(kIncompletePicture, Mood::Angry, rgb(255, 120, 60), "Schema non completo!", nullptr));
  c.add(rulesPicture());
}

}  // namespace games::sudoku
