// The quiz's help on loading its pictures: a short text on a white-to-green
// ground; and the panels shown in place of a picture that could not be
// loaded. The quiz's own pictures are not carried: they are read from drive C.

#include "games/quiz/pictures.h"

#include "pictures/build.h"

namespace games::quiz {

namespace {

using namespace ::pictures;

Picture loadingHelp() {
  constexpr Colour kInk = 0x00203000;
  Picture p = blank(pictures::kLoadingHelp, 734, 360, 0x00FFFFFF);
  p.elements.emplace_back(rect({0, 0, 734, 360}, gradient(0x00FFFFFF, 0x0080D080)));
  p.elements.emplace_back(block(
      {40, 20, 654, 320},
      {paragraph("Come caricare le immagini del quiz", style(Family::Heavy, 26, 0x00005000, true), HAlign::Centre),
       paragraph("Nell'e-book trovi le istruzioni passo passo per preparare e caricare le immagini del quiz "
                 "nella cartella c:\\quendriale\\Tarmisa\\, sei per ogni comune.",
                 style(Family::Sans, 18, kInk), HAlign::Centre, 18),
       paragraph("Puoi farlo con Paint, il programma di disegno di Windows, oppure con un convertitore di "
                 "immagini gratuito online.",
                 style(Family::Sans, 18, kInk), HAlign::Centre, 12)}));
  return p;
}

// At the size of its box, so that the text is not stretched.
Picture unavailable(const char* id, int width, int height) {
  Picture p = blank(id, width, height, 0x00E8E8E8);
  p.elements.emplace_back(textLine({0, 0, static_cast<double>(width), static_cast<double>(height)},
                                   "Immagine non disponibile", style(Family::Sans, 26, 0x00505050, true)));
  return p;
}

}  // namespace

void addQuizPictures(::pictures::Catalogue& c) {
  c.add(loadingHelp());
  c.add(unavailable(pictures::kNoCard, 593, 719));
  c.add(unavailable(pictures::kNoSidePicture, 593, 551));
}

}  // namespace games::quiz
