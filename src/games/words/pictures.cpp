// The pictures of the word games: ZIRUVU DURIZ's title and rules, the photo
// steps shared with the letter game, PAROLE's rules and its reminder. Every
// text drawn here stands exactly as the players read it.

#include "games/words/pictures.h"

#include <array>
#include <string>
#include <vector>

#include "pictures/build.h"
#include "pictures/championship.h"

namespace games::words {

namespace {

using namespace ::pictures;

namespace plain = forms::plain;
constexpr Colour kInk = rgb(40, 40, 40);
constexpr Colour kNavy = rgb(0, 0, 64);
constexpr Colour kBlue = rgb(0, 0, 192);
constexpr Colour kRed = rgb(200, 0, 0);
constexpr Colour kYellow = rgb(255, 220, 0);

// Body paragraphs from the top of a box, a little space between them.
void text(Picture& p, Box box, const std::vector<std::string>& paragraphs, const TextStyle& look, double gap) {
  // The paragraphs go in as one column that shares a single box, so a longer paragraph pushes down
  // those after it; callers leave room in the box rather than placing each paragraph.
  p.elements.emplace_back(textColumn(box, paragraphs, look, gap));
}

// Centred unless told otherwise; the scattered numbers of the title and the heading of the photo
// steps ask for Left.
void line(Picture& p, Box box, const std::string& s, const TextStyle& look, HAlign align = HAlign::Centre) {
  p.elements.emplace_back(textLine(box, s, look, align));
}

// The words over a scatter of coloured numbers.
Picture ziruvuTitle() {
  // Inside games::words, a plain pictures:: means the ids in this game's pictures.h. The drawing
  // library needs the leading ::, as in the using directive above.
  Picture p = blank(pictures::kZiruvuTitle, 201, 177, kNavy);
  struct Number {
    const char* text;
    double x, y, size;
    Colour colour;
  };
  // x and y give the top left corner of each number's box. "21" and "57" are placed at heights the
  // dark panel also covers, so they show how the words stay readable over the scatter.
  const std::array<Number, 10> numbers = {{{"7", 8, 4, 30, rgb(255, 80, 80)},   {"42", 52, 14, 26, kYellow},
                                           {"9", 120, 2, 34, rgb(80, 220, 80)}, {"15", 160, 30, 22, rgb(255, 150, 0)},
                                           {"3", 20, 120, 32, rgb(90, 180, 255)}, {"88", 70, 130, 28, rgb(255, 90, 200)},
                                           {"6", 150, 120, 34, kYellow},         {"21", 4, 60, 20, rgb(180, 255, 120)},
                                           {"57", 150, 78, 22, rgb(120, 200, 255)}, {"0", 118, 140, 24, rgb(255, 130, 80)}}};
  // The box height follows the type size, so size 30 gets 39 units. Left alignment makes x the
  // place where the digits start, whatever their count.
  for (const Number& n : numbers)
    line(p, {n.x, n.y, 48, n.size * 1.3}, n.text, style(Family::Heavy, n.size, n.colour, true), HAlign::Left);
  // Added after the numbers and before the words, because the order of elements is what puts the
  // panel between them. It spans 58 to 120 from the top, enough for both title lines, which run
  // from 60 to 118. The nullopt stands where other calls pass a Stroke, so the panel has no
  // outline.
  p.elements.push_back(rect({6, 58, 189, 62}, solid(plain::Black, 0.55), std::nullopt, 8));
  line(p, {6, 60, 189, 30}, "ZIRUVU", style(Family::Heavy, 26, plain::White, true));
  line(p, {6, 88, 189, 30}, "DURIZ", style(Family::Heavy, 26, kYellow, true));
  return p;
}

Picture ziruvuRules() {
  // Down to its window's button, which lies below it.
  Picture p = blank(pictures::kZiruvuRules, 1088, 584, plain::White);
  // The frame repeats the width, height and ground given to blank(), so a resized picture needs
  // both calls changed together.
  p.elements.push_back(edge(1088, 584, plain::White, kBlue, 3));
  line(p, {20, 10, 1048, 40}, "Come si gioca a ZIRUVU DURIZ", style(Family::Heavy, 26, kBlue, true));
  const TextStyle body = style(Family::Sans, 15, kInk);
  // The left column runs from 30 to 670 across and ends at 580, just inside the 584 of the
  // picture. The example panel starts at 700, so widening this box by more than 30 would run into
  // it.
  text(p, {30, 60, 640, 520},
       {"Cliccando su \"VAI\" in alto compare un'espressione matematica e parte contemporaneamente il conto alla "
        "rovescia.",
        "Lo scopo del gioco è trovare il risultato nel minor tempo possibile cliccando su uno dei 90 tastini che si "
        "trovano sotto il tasto \"VAI\".",
        "Se si clicca sul tastino sbagliato compare la scritta \"SBAGLIATO!\" e bisogna provare con un altro tastino, "
        "mentre il conto alla rovescia continua.",
        "Se si clicca sul tastino giusto compare la scritta \"OK!\", il conto alla rovescia si ferma e i secondi "
        "rimasti sono i punti guadagnati: vengono scritti nella casellina della manche giocata, che diventa verde.",
        "Le manche sono 30. Al termine il gioco si ferma e viene mostrato il totale dei punti.",
        "Il tasto \"Come inviare la foto\" serve per convalidare il risultato; il tasto \"Nuova partita\" per "
        "rigiocare, anche prima della trentesima manche."},
       body, 12);

  // The worked example, as the window shows it.
  const double x = 700, y = 70;
  // Everything in the example is placed relative to x and y, so the panel moves as one. It must be
  // added before its contents, which lie on top of it.
  p.elements.push_back(rect({x, y, 360, 500}, solid(rgb(0, 0, 160)), Stroke{plain::Black, 2}, 6));
  line(p, {x, y + 8, 360, 26}, "Esempio", style(Family::Heavy, 18, kYellow, true));
  // 6 x 8 + 9 - 0 is 57, the number highlighted among the keys and named in the sentence below
  // them. A different expression has to change all three.
  line(p, {x, y + 40, 360, 60}, "6 x 8 + 9 - 0", style(Family::Heavy, 36, plain::White, true));
  line(p, {x + 10, y + 110, 340, 50}, "Il conto alla rovescia: 20, 19, 18, 17 e così via...",
       style(Family::Sans, 15, plain::White));
  // Eight keys, 53 to 60, with the answer 57 as the fifth (i = 4). A step of 41 with a width of 36
  // leaves gaps of 5, and the last key ends at 20 + 287 + 36 = 343, inside the panel's 360.
  for (int i = 0; i < 8; ++i) {
    const int n = 53 + i;
    const Box b{x + 20 + 41 * i, y + 180, 36, 28};
    p.elements.push_back(rect(b, solid(n == 57 ? kYellow : rgb(212, 208, 200)), Stroke{plain::Black, 1}));
    line(p, b, std::to_string(n), style(Family::Sans, 13, plain::Black, true));
  }
  line(p, {x + 10, y + 220, 340, 60}, "Si clicca su \"57\": i secondi rimasti vanno nella casellina della prima "
                                      "manche, che diventa verde.",
       style(Family::Sans, 15, plain::White));
  // Ten score boxes as they stand after the first round: only box 0 is green and filled. Its 17 is
  // the last value listed in the countdown text above, that is, the seconds left when "57" is
  // clicked; the two must agree. The row ends at 20 + 297 + 30 = 347 of 360.
  for (int i = 0; i < 10; ++i) {
    const Box b{x + 20 + 33 * i, y + 300, 30, 24};
    p.elements.push_back(rect(b, solid(i == 0 ? plain::Green : rgb(0, 0, 64)), Stroke{plain::White, 1}));
    line(p, b, i == 0 ? "17" : "0", style(Family::Sans, 12, plain::White, true));
  }
  line(p, {x + 10, y + 350, 340, 60}, "Cliccando di nuovo su \"VAI\" si passa alla manche successiva.",
       style(Family::Sans, 15, plain::White));
  return p;
}

// Down to the button "Nascondi istruzioni", which lies below it.
Picture photoSteps() {
  Picture p = blank(pictures::kPhotoSteps, 934, 264, plain::White);
  p.elements.push_back(edge(934, 264, plain::White, plain::Black, 2));
  line(p, {14, 8, 906, 28}, "Ecco di seguito i passi da seguire al termine della prova.",
       style(Family::Sans, 18, plain::Black, true), HAlign::Left);
  // The step numbers are part of the text, so inserting a step means renumbering the rest by hand.
  // The last step begins as a std::string so that + can join the championship's name, which is
  // taken from its shared constant instead of being written out here.
  text(p, {20, 44, 894, 210},
       {"1) Premere il tasto \"VAI\": nella casella del tempo compare la scritta \"fine\" e in basso a destra il "
        "codice di controllo;",
        "2) Digitare il nome della squadra nella casella bianca in basso;",
        "3) Fotografare la schermata del computer con il cellulare;",
        "4) Inviare la foto al gruppo WhatsApp della propria squadra;",
        std::string("5) Il capitano della squadra sceglierà il risultato migliore e lo invierà al numero WhatsApp "
                    "del ") +
            ::pictures::kChampionship + "."},
       style(Family::Sans, 15, kInk), 8);
  return p;
}

Picture paroleRules() {
  Picture p = blank(pictures::kParoleRules, 921, 345, plain::White);
  p.elements.push_back(edge(921, 345, plain::White, plain::Black, 2));
  line(p, {14, 6, 893, 30}, "Come si gioca a \u201cParole\u201d", style(Family::Heavy, 20, kBlue, true));
  // The button captions and the count of 52 are written out here, not taken from stakes() or
  // kWords, so a change to the rules must be repeated in this text. The box ends at 310, just
  // above the warning at 312.
  text(p, {18, 40, 885, 270},
       {"Si comincia cliccando su \"10 punti\": sullo schermo compare per un istante una scritta, che bisogna "
        "ricopiare esattamente come la si è vista, cliccando una volta nella casellina bianca, scrivendo e "
        "premendo il tasto subito sotto.",
        "Se il testo corrisponde alla parola intravista si guadagnano i punti del tasto premuto, che vengono "
        "scritti nella casellina più in basso, che diventa verde: le caselline verdi mostrano i turni giocati, "
        "le altre quelli ancora da giocare.",
        "Se la risposta è sbagliata compare un messaggio di errore: con \"8 punti\" la scritta nascosta si vede più "
        "chiaramente, poi si scrive di nuovo la parola e si continua come prima.",
        "\"Come inserire le parole\" mostra tutte le 52 parole in gioco; il gioco diventa più difficile mettendo al "
        "posto delle parole stringhe casuali di lettere e numeri, parole inglesi o qualsiasi altra cosa."},
       style(Family::Sans, 13, kInk), 7);
  // Set apart in red because sameWord() compares exactly: the right word typed in lower case
  // counts as wrong when the list holds capitals.
  line(p, {14, 312, 893, 26}, "Attenzione! Il programma distingue le maiuscole dalle minuscole.",
       style(Family::Sans, 15, kRed, true));
  return p;
}

Picture paroleReminder() {
  // 593 by 471 is the size of Form79's image control, 8895 by 7065 twips at 15 twips to the pixel.
  // The control stretches its picture, so keeping these proportions avoids distortion.
  Picture p = blank(pictures::kParoleReminder, 593, 471, rgb(255, 250, 230));
  p.elements.push_back(edge(593, 471, rgb(255, 250, 230), kBlue, 3));
  line(p, {20, 20, 553, 40}, "PAROLE", style(Family::Heavy, 32, kBlue, true));
  // The box is 120 wide from 236, which puts its middle at 296, practically the centre of the 593
  // wide picture.
  p.elements.push_back(icon("ui-laptop", {236, 90, 120, 120}, kInk));
  line(p, {30, 230, 533, 170},
       "Prima di giocare, se non l'hai ancora fatto, copia la cartella \"Quendri\" dalla chiavetta al disco "
       "\"C\".",
       style(Family::Sans, 22, kInk, true));
  return p;
}

}  // namespace

// Every picture is built during this call, not when a window first shows it. A new one needs an id
// in pictures.h, a builder that takes no arguments and returns a Picture, and its name in this
// list; a builder left out of the list never reaches the catalogue.
void addWordsPictures(::pictures::Catalogue& c) {
  for (Picture (*make)() : {ziruvuTitle, ziruvuRules, photoSteps, paroleRules, paroleReminder}) c.add(make());
}

}  // namespace games::words
