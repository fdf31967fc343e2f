// The symbol hunt's pictures: the title, the three game messages, the
// banner, the rules and the photo steps (the 48 symbols, which the memory
// boards show too, are pictures/symbols.h). Every text drawn here stands
// exactly as the players read it.

#include "games/symbol_hunt/pictures.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "pictures/build.h"
#include "pictures/championship.h"
#include "pictures/photo_steps.h"

namespace games::symbol_hunt {

namespace {

using namespace ::pictures;

namespace plain = forms::plain;
// Shared by the outer edge of the white message pictures and the outline of the cheer panel, so a
// change here shows in both.
constexpr Colour kDarkFrame = rgb(60, 60, 60);
constexpr Colour kMagenta = rgb(255, 0, 255);  // the cover tiles' colour
constexpr Colour kDarkBlue = rgb(16, 32, 128);
constexpr Colour kRed = rgb(215, 0, 0);
constexpr Colour kYellow = rgb(255, 208, 0);
constexpr Colour kEyeBlue = rgb(30, 90, 220);
constexpr Colour kMouth = rgb(150, 20, 20);
constexpr Colour kCharcoal = rgb(30, 30, 32);

// A constant object called like a function: centred(text, style) yields one paragraph for a block.
constexpr Lines centred{};

// The silhouette of the thumbs-up pictogram, to fill the hand with colour
// under its black outline.
constexpr const char* kThumbSilhouette =
    "M 12.977 3.382 C 13.885 1.304 15.751 0 17.856 0 C 18.444 0 19.033 0.1 19.612 0.301 "
    "C 21.338 0.883 22.156 1.987 22.535 2.8 C 23.413 4.676 22.914 6.904 22.255 8.81 "
    "C 22.515 8.83 22.775 8.83 23.034 8.83 C 25.738 8.83 27.933 11.038 27.933 13.757 "
    "C 27.933 14.229 27.863 14.701 27.733 15.142 L 29 18.323 C 29 19.316 28.69 20.27 28.132 21.043 "
    "L 28.551 23.029 L 27.184 26.421 C 27.214 26.641 27.234 26.862 27.234 27.083 "
    "C 27.234 29.793 25.069 31.99 22.415 31.99 L 17.347 31.99 Q 16.717 31.991 16.09 31.995 "
    "Q 15.46 31.999 14.833 32 L 14.733 32 C 13.695 32 11.001 31.85 8.418 30.425 "
    "C 5.943 29.06 3 26.2 3 20.31 C 3 14.058 6.851 11.76 8.497 10.787 "
    "C 8.687 10.677 8.887 10.557 8.977 10.497 C 9.954 9.784 10.882 8.74 11.181 8.188 "
    "C 11.551 7.486 11.87 6.522 12.179 5.579 L 12.262 5.329 C 12.485 4.665 12.712 3.988 12.977 3.382 Z";

// The framed panel of the right-guess and end pictures: a yellow laughing
// face with blue eyes and, at its left, a yellow hand with the thumb up.
void addCheerPanel(Picture& p) {
  // Elements are painted in the order they are pushed, so the white panel must come first. It
  // leaves 70 units on each side of the 1803 width: 70 + 1663 = 1733.
  p.elements.push_back(rect({70, 70, 1663, 720}, solid(plain::White), Stroke{kDarkFrame, 6}));

  // One box serves both the yellow fill and the icon, which keeps the colour inside the outline.
  // The silhouette is drawn in a 32 x 32 space, so here one of its units becomes 560 / 32 = 17.5
  // picture units. Move or resize the hand through this box only.
  const Box hand{300, 150, 560, 560};
  p.elements.push_back(path(kThumbSilhouette, {0, 0, 32, 32}, hand, solid(kYellow)));
  p.elements.push_back(icon("ui-thumbs-up", hand));

  // The face is symmetrical about x = 1230: the circle runs from 930 to 1530, the eyes start at
  // 1090 and end at 1370, and the mouth spans 1040 to 1420. Moving one part means moving them all
  // by the same amount.
  p.elements.push_back(ellipse({930, 130, 600, 600}, solid(kYellow), Stroke{plain::Black, 14}));
  p.elements.push_back(ellipse({1090, 280, 80, 120}, solid(kEyeBlue), Stroke{plain::Black, 8}));
  p.elements.push_back(ellipse({1290, 280, 80, 120}, solid(kEyeBlue), Stroke{plain::Black, 8}));
  // The mouth, wide open with laughter.
  p.elements.push_back(path("M 0 0 L 100 0 C 100 40 78 60 50 60 C 22 60 0 40 0 0 Z", {0, 0, 100, 60},
                            {1040, 470, 380, 200}, solid(kMouth), Stroke{plain::Black, 10}));
}

// A message under the panel: one line of red bold italic capitals, then five
// centred lines of dark-grey letters.
Picture cheerPicture(const char* id, int height, const char* headline, std::array<const char*, 5> lines) {
  // The width and the vertical positions below are fixed and only the total height comes from the
  // caller, so a taller picture just gains room under the last line.
  Picture p = blank(id, 1803, height, plain::White);
  p.elements.push_back(edge(1803, height, plain::White, kDarkFrame, 8));
  addCheerPanel(p);

  // The headline's block starts at 830, which is 40 below the panel's bottom edge at 70 + 720 =
  // 790.
  const TextStyle head = spaced(style(Family::Sans, 190, kRed, true, true), 0, 90);
  p.elements.push_back(block({70, 830, 1663, 260}, {centred(headline, head)}));

  const TextStyle body = style(Family::Sans, 110, plain::DarkGrey);
  // Each string becomes a paragraph of its own, so the line breaks are the ones chosen in the
  // array, as long as a string fits the block's width of 1663.
  std::vector<Paragraph> rows;
  for (const char* line : lines) rows.push_back(centred(line, body));
  // Five lines share 800 units, 160 for each at letter size 110. The block ends at 1920, inside
  // both heights in use, 1967 and 1968.
  p.elements.push_back(block({70, 1120, 1663, 800}, std::move(rows)));
  return p;
}

// Built from back to front: frame, magenta ground, pictograms, band with the title, then two lines
// of text under the magenta area.
Picture titlePicture() {
  Picture p = blank(kTitlePicture, 1803, 1967, plain::White);
  p.elements.push_back(edge(1803, 1967, plain::White, kDarkFrame, 8));

  // Despite the name it is wider than high, 1743 x 1560. The pictogram cells are computed from it,
  // but the band and the lower texts have positions of their own and do not follow it.
  const Box square{30, 30, 1743, 1560};
  p.elements.push_back(rect(square, solid(kMagenta)));

  // Edge to edge with pictograms of the same kind as the symbols.
  constexpr std::array<int, 30> kTiled = {10, 5,  22, 18, 17, 2,  9,  34, 31, 27, 33, 37, 47, 39, 42,
                                         48, 1,  13, 25, 21, 29, 35, 14, 46, 3,  11, 43, 26, 28, 19};
  // The product must not exceed the 30 entries of kTiled, since the loop takes one entry for each
  // cell and would otherwise read past the end.
  constexpr int kColumns = 6, kRows = 5;
  // 1743 / 6 = 290.5 wide and 1560 / 5 = 312 high.
  const double cellW = square.w / kColumns, cellH = square.h / kRows;
  // Fills row by row. For i = 7 the column is 7 % 6 = 1 and the row 7 / 6 = 1, so the cell's
  // corner is at x = 30 + 290.5 = 320.5 and y = 30 + 312 = 342.
  for (int i = 0; i < kColumns * kRows; ++i) {
    const double x = square.x + cellW * (i % kColumns), y = square.y + cellH * (i / kColumns);
    // A margin of 12% on every side leaves 76% of the cell for the pictogram, so neighbours do not
    // touch.
    p.elements.push_back(icon(symbolIcon(kTiled[static_cast<std::size_t>(i)]),
                              {x + cellW * 0.12, y + cellH * 0.12, cellW * 0.76, cellH * 0.76}));
  }

  // The translucent band across the middle, with the title on it.
  const Box band{110, 470, 1583, 640};
  // Pushed after the pictograms so that it lies over them and they show through it.
  p.elements.push_back(rect(band, solid(plain::White, 0.78), std::nullopt, 70));
  const TextStyle title = style(Family::Heavy, 210, kDarkBlue, true);
  // The title uses the band's own box, so the two move together.
  p.elements.push_back(block(band, {centred("ZOVEVO", title), centred("AL ZUZOVAR", title)}));

  // The magenta area ends at 30 + 1560 = 1590. The first line takes 1610 to 1800 and the second
  // 1810 to 1940, just inside the height of 1967.
  const TextStyle ready = spaced(style(Family::Sans, 130, kRed, true, true), 0, 70);
  p.elements.push_back(block({30, 1610, 1743, 190}, {centred("Are you ready?", ready)}));
  p.elements.push_back(
      block({30, 1810, 1743, 130}, {centred("Clicca su \"Istruzioni\"", style(Family::Sans, 90, plain::Black))}));
  return p;
}

// A sad face on a red square, all centred on x = 898, half of the width 1796. The two eyes keep
// the same distance from that axis: 898 - 570 = 328 and 1226 - 898 = 328.
Picture wrongGuessPicture() {
  Picture p = blank(kWrongGuessPicture, 1796, 1960, kCharcoal);
  p.elements.push_back(rect({163, 40, 1470, 1470}, solid(kRed)));
  p.elements.push_back(ellipse({343, 220, 1110, 1110}, solid(plain::White), Stroke{plain::Black, 44}));
  p.elements.push_back(ellipse({570, 500, 220, 220}, solid(kRed), Stroke{plain::Black, 22}));
  p.elements.push_back(ellipse({1006, 500, 220, 220}, solid(kRed), Stroke{plain::Black, 22}));
  // The mouth, turned down.
  p.elements.push_back(
      path("M 0 100 C 60 10 240 10 300 100", {0, 0, 300, 110}, {598, 900, 600, 220}, std::nullopt,
           Stroke{plain::Black, 44}));

  // The text block starts at 1530, 20 below the red square's bottom edge at 40 + 1470 = 1510.
  const TextStyle text = style(Family::Condensed, 130, plain::White, true);
  p.elements.push_back(block({20, 1530, 1756, 400},
                             {centred("Troppa fretta!!!!", text), centred("Ora devi ricominciare da ZERO", text)}));
  return p;
}

Picture bannerPicture() {
  Picture p = blank(kBannerPicture, 1674, 613, plain::White);
  p.elements.push_back(edge(1674, 613, plain::White, plain::Orange, 16));

  // The logo ends at x = 440 and the name's block starts at 480, so a wider logo would run into
  // the name.
  addOrganiserLogo(p, {60, 45, 380, 380});

  // Sized so that "amici di girolandia" fits the block on one line.
  const TextStyle name = style(Family::Rounded, 115, kDarkBlue);
  // The name is stored in two parts, and each part gets a line of its own.
  std::vector<Paragraph> lines{pictures::paragraph(kOrganiserName[0], name),
                               pictures::paragraph(kOrganiserName[1], name)};
  p.elements.push_back(block({480, 50, 1150, 370}, std::move(lines)));

  p.elements.push_back(
      block({30, 450, 1614, 140}, {centred("CAMPIONATO GIROLANDIA 2020", style(Family::Sans, 84, kRed, true))}));
  return p;
}

Picture rulesPicture() {
  // As wide as its window's client, so that the frame's right line shows.
  Picture p = blank(kRulesPicture, 1090, 573, plain::White);
  p.elements.push_back(edge(1090, 573, plain::White, plain::Black, 2));

  const TextStyle heading = style(Family::Sans, 19, kRed, true);
  const TextStyle text = style(Family::Sans, 19, plain::DarkGrey);
  // Makes a body paragraph; before is the extra room above it, none by default.
  const auto line = [&](std::string s, double before = 0) {
    return pictures::paragraph(std::move(s), text, HAlign::Left, before);
  };
  // Slightly more than the letter size of 19, so it looks like one skipped line.
  const double emptyLine = 22;
  // The leading std::string makes each + join text, even where the constants are plain character
  // pointers. The number 48 is fixed text and does not follow kSymbols.
  const std::string whereThumbnails =
      std::string("Quando ritenete di aver capito di che zuzovar si tratta, dovrete cliccare sopra lo stesso "
                  "zuzovar fra i 48 presenti sulla destra, sotto il logo dell'") +
      kOrganiserFullName + " (" + kChampionship + ").";
  std::vector<Paragraph> rules{
      pictures::paragraph("Presentazione.", heading),
      line("Scopo del gioco è riuscire ad indovinare il zuzovar nascosto sotto lo schermo color fucsia e dovrete "
           "farlo cercando di togliere il minor numero di \"pezzettini\" possibile."),
      pictures::paragraph("Svolgimento:", heading, HAlign::Left, 6),
      line("Cliccare sulla casellina arancione con il n. \"500\". In questo modo si sblocca il tasto \"TOGLI\"."),
      line("Ogni volta che si clicca sul tasto \"TOGLI\" si toglie un quadrattino dallo schermo fucsia."),
      line("Per velocizzare l'operazione, dopo aver cliccato una volta sul tasto \"TOGLI\" è possibile tener premuto "
           "il tasto \"Invio\" o \"Enter\" sulla tastiera del vostro PC."),
      line(whereThumbnails),
      line("A questo punto, se avete indovinato, la casellina da arancione diventa verde, mentre si colorerà di "
           "arancione una nuova casellina."),
      line("Per proseguire dovrete cliccarci sopra e agire come già visto."),
      line("Se, invece, cliccate sul zuzovar sbagliato, vi apparirà un messaggio in cui vi si dice che si ricomincia "
           "il gioco da zero."),
      line("Nella casella sotto la scritta \"punti totali\" appaiono i punti guadagnati, dati dalla somma di ogni "
           "prova."),
      pictures::paragraph("Finale", heading, HAlign::Left, emptyLine),
      line("Dopo aver indovinato anche l'ultimo zuzovar, potrete cliccare sul tasto \"invia la foto\" se il risultato "
           "vi soddisfa, oppure su \"nuova partita\" per rigiocare."),
      line("Da ricordare che durante le 12 prove può riprensentarsi più volte lo stesso zuzovar.", emptyLine),
  };
  // Aligned to the top, so that any spare room gathers at the bottom. The block ends at 14 + 545 =
  // 559, within the height of 573; longer rules have only the room left there.
  p.elements.push_back(block({18, 14, 1056, 545}, std::move(rules), VAlign::Top));
  return p;
}

// The step numbers are typed into the strings, so adding or moving a step means renumbering by
// hand.
Picture photoStepsPicture() {
  return photoStepsCard(
      kPhotoStepsPicture, 932, 329, plain::DarkGrey,
      {"Cliccare sul tasto \"come inviare la foto\" è indispensabile perché viene visualizzato il codice di "
       "controllo, senza il quale la prova non può essere valida.",
       "Operazioni da eseguire:",
       "1) Controllare se è presente il codice di controllo in basso. Se non c'è cliccare sul tasto \"nascondi "
       "istruzioni\" qui sotto e cliccare nuovamente su \"come inviare la foto\";",
       "2 Digitare il nome della squadra nella relativa casella in basso a sinistra;",
       "3) Fotografare la schermata del PC con il cellulare (dopo aver cliccato su \"nascondi istruzioni\").",
       "4) Inviare la foto al proprio gruppo WhatsApp.",
       std::string("5) Il capitano della squadra sceglierà il tentativo migliore e lo invierà al numero WhatsApp del ") +
           kChampionship + "."});
}

}  // namespace

// Adds one picture for each id in pictures.h; the windows refer to the pictures by these ids.
void addSymbolHuntPictures(pictures::Catalogue& c) {
  c.add(titlePicture());
  c.add(cheerPicture(kRightGuessPicture, 1967, "BEN FATTO!!!",
                     {"Ora clicca sopra la", "casellina arancione", "con il n. 500", "per affrontare la prova",
                      "successiva."}));
  // The quoted names are the captions of two buttons in Form4 and have to be changed together with
  // them.
  c.add(cheerPicture(kEndPicture, 1968, "FINE!!!",
                     {"Se il risultato è OK per te", "allora clicca su", "\"Come inviare la foto\"",
                      "altrimenti clicca su", "\"Nuova partita\""}));
  c.add(wrongGuessPicture());
  c.add(bannerPicture());
  c.add(rulesPicture());
  c.add(photoStepsPicture());
}

}  // namespace games::symbol_hunt
