// The betting tools' instruction windows: each rules picture is in the
// catalogue, fits where its window shows it, and names the buttons it explains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "all_pictures.h"
#include "program_run.h"

namespace {

// Each row ties a window to one picture and to phrases that picture must contain. The test opens
// the window in a fresh program run, takes the picture name from the window or from the named
// control, and looks it up in the catalogue. It then checks the name's prefix, the picture's size
// against the room available, and its texts.
struct Shown {
  const char* window;
  const char* control;  // null: the window's own background
  std::vector<const char*> mentions;
};

TEST(BettingPictures, EachInstructionPictureFitsItsPlaceAndNamesItsButtons) {
  const Shown shown[] = {
      {"Form25", nullptr, {"in casa", "fuori casa", "Colonna da giocare", "999"}},
      {"Form26", nullptr, {"minimo", "massimo"}},
      {"Form27", nullptr, {"Colonna da giocare", "verde", "grigio", "11", "14"}},
      {"Form28", nullptr, {"disegno A", "disegno B", "minimo 4 e massimo 4", "minimo 0 e massimo 0"}},
      {"Form29", nullptr, {"disegno A", "disegno B", "minimo 5 e massimo 11", "minimo 2 e massimo 6"}},
      {"Form30", "Image1", {"Colonna da giocare", "24300", "Torna al menu principale"}},
      {"Form32", nullptr, {"da 0 a 100"}},
      {"Form33", nullptr, {"rosa", "grigio"}},
      {"Form34", nullptr, {"min 5 e max 5", "min 0 e max 0"}},
      {"Form35", nullptr, {"minimo", "massimo"}},
      {"Form36", nullptr, {"Filtro 1", "Filtro 4", "Filtri validi", "Colonna da giocare", "24300"}},
      {"Form20", "Picture1", {"rossa", "grigia", "Corsa +"}},
      {"Form21", "Picture1", {"verde", "Minimo 2 e Massimo 4", "Corsa +"}},
      {"Form22", nullptr, {"\"1 1\"", "\"X 1\"", "Minimo 6 e Massimo 6"}},
      {"Form3", "Picture1", {"Clicca qui per la colonna da giocare", "Ritorna al menu principale"}},
      {"Form8", "Picture1", {"decina 0", "90", "cadenza", "minimo di 3", "a mano"}},
      {"Form9", nullptr, {"sedici numeri", "min. 0 e max 0", "escluso"}},
      {"Form14", "Image1", {"dieci numeri", "undici ruote"}},
      {"Form15", "Picture1", {"undici ruote", "ruota singola", "menu principale"}},
      {"Form18", nullptr, {"Somma dei numeri", "pari", "decine", "unità", "Distanza", "divisore"}},
      {"Form19", nullptr, {"sei numeri", "blu", "Probabilità uscita numeri", "menu iniziale"}},
      {"Form23", "Picture1", {"Venti cavalli", "100", "20", "primi dieci"}},
      {"Form64", "Picture1", {"100 palline", "2000", "35000", "da 0 a 500", "ritardatario", "\"START\""}},
      {"Form65", "Picture1", {"undici gruppi", "50000", "rosso"}},
      {"Form59", "Picture1", {"quadrifoglio", "Grado di difficoltà", "2,5", "LOTTO"}},
  };
  for (const Shown& s : shown) {
    testing_program::ProgramRun p;
    forms::Form& f = p.open(s.window);
    // A background may use the full client width but must end above Command1, so that the button
    // does not lie over the rules. Command1 is looked up for every row, so each window in the
    // table needs one.
    double room_w = f.clientWidth(), room_h = f.control("Command1").top();
    std::string id = f.picture();
    if (s.control) {
      forms::Control& c = f.control(s.control);
      id = c.picture();
      // The inset is taken off both sides: a width of 6000 with an inset of 30 leaves 5940.
      room_w = c.width() - 2 * c.clientInset();
      room_h = c.height() - 2 * c.clientInset();
    }
    const ::pictures::Picture* pic = ::pictures::catalogue().find(id);
    // This has to be an assertion, because the lines below dereference the picture. It ends the
    // whole test, so later rows go unchecked.
    ASSERT_NE(pic, nullptr) << s.window << " " << id;
    EXPECT_EQ(id.rfind("betting/", 0), 0u) << id;
    // Picture sizes are multiplied by 15 before the comparison: a picture 400 wide needs 6000 of
    // room.
    EXPECT_LE(pic->width * 15, room_w) << s.window;
    EXPECT_LE(pic->height * 15, room_h) << s.window;
    std::string all;
    // The newline keeps neighbouring texts apart, so a phrase must stand within one text and
    // cannot match across the join of two.
    for (const auto& t : ::pictures::textsOf(*pic)) all += t + "\n";
    for (const char* m : s.mentions) EXPECT_NE(all.find(m), std::string::npos) << s.window << ": " << m;
  }
}

}  // namespace
