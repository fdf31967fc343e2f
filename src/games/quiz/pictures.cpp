// The quiz's help on loading its pictures: a short text on a white-to-green
// ground. The quiz's own pictures are not carried: they are read from drive C.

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

}  // namespace

void addQuizPictures(::pictures::Catalogue& c) { c.add(loadingHelp()); }

}  // namespace games::quiz
