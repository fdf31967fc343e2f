/*
 * Supplies the word list and the stake table as read-only statics built on first call, and settles
 * the two decisions of a turn: which slot a random draw picks and whether the typed answer
 * matches. Form78 copies the words into its own editable list at load, so edits never reach the
 * table here. It then draws an index, moves from stake to stake through next, and compares the
 * answer.
 */
#include "games/words/parole.h"

namespace games::words::parole {

const std::array<const char*, kWords>& builtInWords() {
  // A list shorter than kWords would still compile and end in null pointers, so a removed word
  // needs a replacement.
  static const std::array<const char*, kWords> words = {
      "AMOREGGIARE",    "BARBAGIANNI",      "CAMPIONAMENTO",     "DICIANNOVESIMO",   "ACCREDITAMENTO",
      "BARZELLETTISTICA", "CAMPANILISMO",   "DICHIARATAMENTE",   "ACCORCIAMENTO",    "BEATIFICAZIONE",
      "CAMPIONISSIMO",  "DIECIMILLESIMO",   "ACCUMULAZIONE",     "BENEMERENZA",      "CANNONAMENTO",
      "DIFFERENZIAZIONE", "ARCIVESCOVADO",  "BETABLOCCANTE",     "CARDIODILATAZIONE", "DIFFERENTEMENTE",
      "ARMAMENTARIO",   "BICAMERALISMO",    "CARDIOPOLMONARE",   "DIGITALIZZAZIONE", "ASCIUGACAPELLI",
      "BIBLIOTECARIO",  "CARTAMONETA",      "DILETTANTISMO",     "ASSICURARSI",      "BILATERALMENTE",
      "CARTILAGINOSO",  "DOPPIOGIOCHISTA",  "ASSUEFAZIONE",      "BIOMETEOROLOGIA",  "CASSAINTEGRATO",
      "DORSALIZZAZIONE", "ASSOTTIGLIARSI",  "BIODEGRADABILE",    "CASTAGNACCIO",     "DRAMMATIZZAZIONE",
      "ASSOGGETTAMENTO", "BIPOLARIZZAZIONE", "CASTIGAMATTI",     "DUECENTOMETRISTA", "AUDIOFREQUENZA",
      "BITUMIZZAZIONE", "CATEGORICAMENTE",  "DUBITATIVAMENTE",   "AUTOLESIONISMO",   "BRONCOPOLMONITE",
      "CAUTERIZZAZIONE", "DUODINAMISMO",
  };
  return words;
}

const std::array<Stake, 6>& stakes() {
  // Each next holds the command of the row below: 1 leads to 2, and so on until 6 ends the chain
  // with 0.
  static const std::array<Stake, 6> table = {{
      {1, "10 punti", 10, 40, 2},
      {2, "8 punti", 8, 80, 3},
      {3, "6 punti", 6, 160, 4},
      {4, "4 punti", 4, 320, 5},
      {5, "2 punti", 2, 640, 6},
      {6, "1 punto", 1, 1280, 0},
  }};
  return table;
}

// The result indexes WordList directly, where words start at slot 1; in builtInWords() the same
// word sits one lower.
int wordIndex(float r) { return static_cast<int>(forms::wholeNumberFrom(r, kWords)); }

// Nothing is trimmed or folded: "amoreggiare" does not match "AMOREGGIARE", while an empty answer
// matches an entry emptied in the editor.
bool sameWord(std::string_view answer, std::string_view word) { return answer == word; }

}  // namespace games::words::parole
