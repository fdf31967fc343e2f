// The sudoku's pictures. Every text drawn here stands exactly as the players
// read it.

#include "games/sudoku/pictures.h"

#include <string>
#include <vector>

#include "pictures/build.h"

namespace games::sudoku {

namespace {

using namespace ::pictures;

constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kBlack = rgb(0, 0, 0);

constexpr const char* kChampionship = "Campionato GIROLANDIA 2020";

// The steps for the result photo, 932 x 329 pixels, shared with VAZOV's
// "Tabella".
Picture photoStepsPicture() {
  Picture p = blank(kPhotoStepsPicture, 932, 329, kWhite);
  p.elements.push_back(edge(932, 329, kWhite, kBlack, 2));

  const TextStyle text = style(Family::Sans, 15, kBlack);
  const double emptyLine = 17;
  const std::string items[] = {
      "Cliccare sul tasto \"invia la foto\" è indispensabile perché viene visualizzato il codice di controllo, "
      "senza il quale la prova non può essere valida.",
      "Operazioni da eseguire:",
      "1) Controllare se è presente il codice di controllo in basso a destra. Se non c'è cliccare sul tasto "
      "\"nascondi istruzioni\" qui sotto e cliccare nuovamente su \"invia la foto\";",
      "2 Digitare il nome della squadra nella relativa casella in basso;",
      "3) Fotografare la schermata del PC con il cellulare (dopo aver cliccato su \"nascondi istruzioni\").",
      "4) Inviare la foto al proprio gruppo WhatsApp.",
      std::string("5) Il capitano della squadra sceglierà il tentativo migliore e lo invierà al numero WhatsApp "
                  "del ") + kChampionship + ".",
  };
  std::vector<Paragraph> steps;
  for (const std::string& item : items)
    steps.push_back(pictures::paragraph(item, text, HAlign::Left, steps.empty() ? 0 : emptyLine));
  p.elements.push_back(block({16, 12, 900, 305}, std::move(steps), VAlign::Top));
  return p;
}

}  // namespace

void addSudokuPictures(pictures::Catalogue& c) { c.add(photoStepsPicture()); }

}  // namespace games::sudoku
