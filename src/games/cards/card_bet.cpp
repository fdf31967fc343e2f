// "DEVUVIZE RE RO!": ten covered cards, a prize pool and a budget of
// percentage points. The player bets that a card does not hide the symbol
// put beside it; both outcomes are settled before the card is turned. Every
// visit deals a new game: the window is unloaded on the way out.

#include <array>
#include <optional>
#include <string>

#include "common/currency.h"
#include "common/handover.h"
#include "common/instruction_window.h"
#include "common/refusal.h"
#include "forms/form.h"
#include "forms/run.h"
#include "games/cards/cards_vars.h"
#include "games/cards/cards_windows.h"
#include "games/cards/pictures.h"

namespace games::cards {

namespace {

using common::Currency;

// Colour of the window and of the labels that lie straight on it, which whiteOnRed() sets as their
// background too, so that a label does not stand out as a box. The frames and the two large
// figures use kPanel.
constexpr forms::Colour kDarkRed = 0x00000040;
constexpr forms::Colour kPanel = 0x00404080;
namespace plain = forms::plain;
constexpr forms::Colour kBoxText = 0x00C0C0FF;

// The deal gives each card a symbol of its own, so kCards must not exceed kSymbols, or deal()
// would draw for ever. A symbol also serves as the element index of its picture in the arrays,
// where element 0 is kept for the card's back or the empty square.
constexpr int kCards = 10;
constexpr int kSymbols = 10;
constexpr int kPanels = 6;

// Only the cards that carry a name, card n at index n - 1. The tenth card has none here, so code
// that indexes this table must keep n within 1 to 9, as setUpBet() does.
constexpr std::array<const char*, 9> kNames = {"GUSPO", "FENDRA", "MORVI", "TERBA", "DILVO",
                                               "NERPA", "COSBI", "OPRILA", "SUDRO"};

const char* const kNotANumber = "Scrivi un numero, con la virgola e non più di 4 decimali (per esempio 12,5).";
const char* const kOutOfRange = "Cifra troppo grande: il calcolo andrebbe oltre i limiti consentiti.";

// What a percentage takes off the pool, and what it leaves of it.
struct Take {
  // Rounded down by floorPercentOf; the fraction dropped stays in the other part.
  Currency taken;
  Currency left;
};

// Nothing when the amount taken or the rest leaves the currency range.
std::optional<Take> take(Currency pool, Currency percent) {
  // The rest is got by subtraction and not as a percentage of its own, so the two parts add up to
  // the pool exactly. With a pool of 1000 and 20 percent, taken is 200 and left is 800.
  const auto taken = common::floorPercentOf(pool, percent);
  const auto left = taken ? common::subtract(pool, *taken) : std::nullopt;
  if (!left) return std::nullopt;
  return Take{*taken, *left};
}

// What the final settlement works out, before any of it is shown.
struct Settlement {
  Currency remaining;   // the unspent percentage
  Currency tenthStake;  // the tenth card's percentage
  Take unspent;         // what the unspent percentage takes off the pool
  Take tenth;           // won if the tenth card is the chosen one, and otherwise
};

// The order matters: the unspent percentage comes off first, and the tenth card's percentage is
// then reckoned on what is left. With a pool of 1000, 10 unspent and 25 on the tenth card, 100
// goes and 900 stays; the tenth card then splits 900 into 225 if the symbols are equal and 675 if
// they differ. The result is worked out whole before any control changes, so a caller can still
// refuse the click.
std::optional<Settlement> settle(Currency pool, Currency remaining, Currency tenthStake) {
  const auto unspent = take(pool, remaining);
  const auto tenth = unspent ? take(unspent->left, tenthStake) : std::nullopt;
  if (!tenth) return std::nullopt;
  return Settlement{remaining, tenthStake, *unspent, *tenth};
}

// The game runs through six frames. Frame1 takes the pool and the percentage, Frame2 the symbol
// and stake for the tenth card, Frame3 a bet on one named card, and Frame4 shows its two outcomes
// and turns the card. Frames 3 and 4 repeat for cards 1 to 8, with a return to Frame2 whenever the
// symbol chosen for the tenth card turns up. Frame5 shows the last two outcomes and Frame6 the
// result. Progress lives in CardBetVars, but the captions of Label2 and Label8 are read back as
// numbers as well, so they must stay parseable.
class Form52 final : public forms::Form {
 public:
  explicit Form52(forms::Run& run) : Form(run, "Form52") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("DEVUVIZE RE RO!").client(12240, 9405).back(kDarkRed);
    designCards(d);
    designBoard(d);
    designPanels(d);
    designButtons(d);
  }

  void onLoad() override {
    // The variables belong to the run and not to this window, so values of an earlier visit are
    // wiped before the deal fills in the new cards.
    vars() = CardBetVars{};
    deal();
  }

 private:
  CardBetVars& vars() { return run().vars<CardBetVars>(); }

  // --- design ---------------------------------------------------------------

  static void whiteOnRed(forms::ControlSpec& c) { c.colours(plain::White, kDarkRed); }

  // Cards stand 720 apart from 1200 down: card 1 at 1200, card 9 at 6960, card 10 at 7680.
  // setUpBet() uses the same step to put the bet symbol beside its card, so a change here must be
  // made there too.
  void designCards(forms::Design& d) {
    for (int k = 1; k <= kCards; ++k) {
      const double top = 1200 + 720 * (k - 1);
      auto& name = d.label("Label1", k - 1).rect(240, 1320 + 720 * (k - 1), 1215, 375).border().centred()
                       .font("Arial", 14.25, true).back(k % 2 == 1 ? 0x00FFFF00 : 0x008080FF);
      if (k <= 9) {
        name.caption(kNames[static_cast<std::size_t>(k - 1)]);
      } else {
        name.caption("Decima Carta").rect(240, 7680, 1215, 615).noBorder();
        whiteOnRed(name);
      }
      // The cover on top, then symbol 1 above symbol 2 and so on: once the
      // deal shows the card's own symbol, that one is the one seen.
      const std::string array = "Image" + std::to_string(k);
      for (int e = kSymbols; e >= 0; --e) {
        auto& picture = d.image(array, e).rect(1560, top, 615, 615).stretch()
                            .picture(e == 0 ? std::string(kCardBack) : cardSymbol(e));
        // Symbol 10 lies lowest, so it may be visible from the start: another symbol shown by the
        // deal covers it. Card 3 is the exception, whose symbol 10 appears only if it is dealt.
        const bool shown = e == 0 || (e == kSymbols && k != 3);
        if (!shown) picture.hidden();
      }
    }
  }

  void designBoard(forms::Design& d) {
    auto title = [&](const char* name, double left, double top, double width, const char* caption) {
      auto& t = d.label(name).rect(left, top, width, 375).caption(caption).font("Arial Black", 12);
      whiteOnRed(t);
    };
    title("Label5", 3480, 120, 3255, "Percentuale");
    d.label("Label2").rect(3480, 480, 3255, 1215).caption("0").colours(kBoxText, kPanel).border().centred()
        .font("Arial", 48, true);
    d.label("Label6").rect(5760, 600, 735, 855).caption("%").colours(kBoxText, kPanel).font("Arial Black", 36);
    title("Label4", 7440, 120, 4335, "Montepremi");
    d.label("Label3").rect(7440, 480, 4335, 1215).caption("0").colours(kBoxText, kPanel).border().centred()
        .font("Arial", 48, true);
    auto& warning = d.label("Label27").rect(2280, 120, 1695, 1695)
                        .caption("ATTENZIONE:  Dal montepremi verrà tolta l'eventuale percentuale residua che non "
                                 "hai consumato.")
                        .centred().font("Arial", 9.75, true).hidden();
    whiteOnRed(warning);
    title("Label7", 5760, 1920, 3735, "Simboli in gioco");
    // The row is Image11 to Image20, one control for each symbol, and rowPicture() relies on that
    // numbering. The pictures start disabled because a click has no meaning until startGame() has
    // set the click mode. The handler takes s by value, since the loop variable is gone when the
    // click comes.
    for (int s = 1; s <= kSymbols; ++s) {
      d.image("Image" + std::to_string(10 + s)).rect(3480 + 840 * (s - 1), 2400, 735, 735).picture(cardSymbol(s))
          .stretch().disabled().onClickDo([this, s] { symbolClicked(s); });
    }
    // Element 0 is the empty square and elements 1 to 10 are the symbols, all in one place.
    // symbolClicked() swaps the square for the chosen symbol, and tenthCardReset() brings the
    // square back.
    for (int e = 0; e <= kSymbols; ++e) {
      auto& chosen = d.image("Image21", e).rect(5160, 3600, 1695, 1575).stretch()
                         .picture(e == 0 ? std::string(kEmptySquare) : cardSymbol(e));
      if (e != 0) chosen.hidden();
    }
    d.label("Label21").rect(5280, 3840, 1455, 1095).caption("DEVI NUOVAMENTE SCEGLIERE UNA CARTA.")
        .colours(plain::Black, plain::White).centred().font("Arial", 9.75).hidden();
    whiteOnRed(d.label("Label8").rect(5280, 5280, 855, 495).caption("0").font("Arial", 20.25));
    whiteOnRed(d.label("Label9").rect(6000, 5280, 615, 495).caption("%").font("Arial", 20.25));
    whiteOnRed(d.label("Label10").rect(7200, 3720, 3615, 1335)
                   .caption("CARTA SCELTA DAL CONCORRENTE. E' una scommessa in anticipo sulla \"Decima Carta\" che "
                            "si concretizzerà quando rimarranno le ultime 2 carte da scoprire .")
                   .font("Arial", 9.75));
    whiteOnRed(d.label("Label11").rect(6960, 5400, 3855, 255).caption("PERCENTUALE ATTRIBUITA").font("Arial", 12));
    // Why a click was refused.
    d.label("Label33").rect(3720, 8940, 7575, 375).colours(plain::Yellow, kDarkRed).centred().font("Arial", 9.75, true)
        .hidden();
  }

  // One panel shows at a time; listed lowest first.
  void designPanels(forms::Design& d) {
    // The six frames share one rectangle and start hidden; only Frame1 is then made visible.
    // Positions in the blocks below fit the frame's 7575 by 2775, not the window's size.
    auto panel = [&](const char* name, const char* caption, forms::Colour captionColour) -> forms::ControlSpec& {
      return d.frame(name).rect(3720, 6120, 7575, 2775).caption(caption).colours(captionColour, kPanel).hidden();
    };
    auto text = [&](const char* name, double left, double top, double width, double height,
                    const char* caption) -> forms::ControlSpec& {
      return d.label(name).rect(left, top, width, height).caption(caption).colours(plain::White, kPanel).centred();
    };
    auto percentBox = [&](const char* box, const char* sign) {
      d.textBox(box).rect(1680, 1680, 1215, 870).text("0").colours(plain::Black, plain::White)
          .font("Arial Black", 26.25);
      text(sign, 3000, 1680, 615, 870, "%").font("Arial Black", 26.25);
    };

    panel("Frame6", "RISULTATO FINALE", plain::Yellow);
    {
      auto in = d.inside("Frame6");
      text("Label29", 120, 960, 2895, 855, "HAI VINTO").font("Arial Black", 21.75);
      text("Label30", 3120, 720, 3855, 1215, "").font("Arial Black", 36);
      text("Label28", 240, 2400, 7095, 255, "Se vuoi rigiocare devi tornare al Menu Principale")
          .font("MS Sans Serif", 8.25, true);
    }
    panel("Frame4", "ESITI  POSSIBILI", plain::Yellow);
    {
      auto in = d.inside("Frame4");
      text("Label17", 240, 360, 3135, 1095,
           "Se il zuzovar è diverso da quello coperto il montepremi verrà decurtato della percentuale che hai "
           "giocato e sarà di:");
      text("Label18", 240, 1560, 3135, 375, "").font("Arial", 18);
      text("Label19", 4080, 360, 3135, 1095,
           "Se il zuzovar è uguale a quello coperto il montepremi ammonterà alla percentuale che hai giocato e "
           "sarà di:");
      text("Label20", 4080, 1560, 3135, 375, "").font("Arial", 18);
      // Command6 and Command5 overlap, and cardTurned() keeps just one of them visible. A second
      // click on the same card would otherwise advance the bet number twice.
      d.button("Command6").rect(120, 2160, 2055, 495).caption("SCOPRI LA CARTA").onClickDo([this] { turnCard(); });
      d.button("Command5").rect(1680, 2160, 5775, 495).caption("CLICCA QUI PER PASSARE ALLA PROSSIMA SCOMMESSA")
          .hidden().onClickDo([this] { nextBet(); });
    }
    panel("Frame3", "SCOMMESSA", 0x00FFFF00);
    {
      auto in = d.inside("Frame3");
      text("Label16", 240, 360, 6975, 1095,
           "Scegli il zuzovar che credi sia la carta coperta cliccando sopra un'icona in alto sotto il titolo "
           "\"Simboli in gioco\". Quando hai fatto digita la percentuale nello spazio qui sotto e quindi clicca sul "
           "tasto \"FATTO\".");
      percentBox("Text3", "Label15");
      d.button("Command4").rect(5280, 1680, 1455, 855).caption("FATTO").disabled().onClickDo([this] { placeBet(); });
    }
    panel("Frame2", "SCELTA DELLA CARTA E ATTRIBUZIONE DELLA PERCENTUALE", plain::Yellow);
    {
      auto in = d.inside("Frame2");
      text("Label13", 480, 360, 6735, 1095,
           "Scegli il zuzovar che credi sia la \"decima carta\" cliccando sopra un'icona in alto sotto il titolo "
           "\"simboli in gioco\". Quando hai fatto digita la percentuale nello spazio qui sotto e quindi clicca sul "
           "tasto \"FATTO\".");
      percentBox("Text2", "Label14");
      d.button("Command3").rect(5280, 1680, 1455, 855).caption("FATTO").onClickDo([this] { confirmTenthCard(); });
    }
    panel("Frame1", "OPERAZIONE INIZIALE", 0x00FFC0FF).visible(true);
    {
      auto in = d.inside("Frame1");
      text("Label12", 240, 360, 7095, 735,
           "Per prima cosa bisogna stabilire il montepremi iniziale e la percentuale di partenza. Digita le cifre "
           "nel riquadri sottostanti poi clicca sul tasto \"FATTO\".")
          .fore(0x0080FFFF).font("MS Sans Serif", 8.25, true);
      text("Label31", 1560, 1200, 1935, 255, "Montepremi");
      d.textBox("Text1").rect(240, 1440, 4575, 660).text("0").centred().font("Arial", 24);
      text("Label32", 5880, 1200, 1575, 255, "Percentuale");
      d.textBox("Text4").rect(5880, 1440, 1575, 660).text("0").centred().font("Arial", 24);
      d.button("Command2").rect(240, 2280, 7215, 360).caption("FATTO").onClickDo([this] { startGame(); });
    }
    panel("Frame5", "FINALE", plain::Yellow);
    {
      auto in = d.inside("Frame5");
      text("Label23", 600, 360, 2535, 1215, "Se la Decima Carta e quella da te scelta sono uguali, vincerai:")
          .font("Arial", 12, true);
      text("Label24", 240, 1800, 3135, 375, "").font("Arial", 18);
      text("Label25", 4320, 360, 2535, 1215, "Se la Decima Carta e  quella da te scelta sono diverse, vincerai:")
          .font("Arial", 12, true);
      text("Label22", 4080, 1800, 3135, 375, "").font("Arial", 18);
      d.button("Command8").rect(120, 2280, 7335, 375).caption("CLICCA QUI PER SCOPRIRE LE CARTE  E.......Buona Fortuna")
          .onClickDo([this] { lastReveal(); });
    }
  }

  void designButtons(forms::Design& d) {
    // Command1 and Command13 share one place and take turns, as showCovers() shows one and hides
    // the other.
    d.button("Command1").rect(240, 600, 1935, 375).caption("Scopri tutte le carte").onClickDo([this] {
      showCovers(false);
    });
    d.button("Command13").rect(240, 600, 1935, 375).caption("Copri tutte le carte").hidden().onClickDo([this] {
      showCovers(true);
    });
    d.button("Command9").rect(240, 8595, 1935, 300).caption("Istruzioni").font("Arial", 14.25).onClickDo([this] {
      common::openOver(*this, "Form53");
    });
    d.button("Command10").rect(240, 9000, 1935, 315).caption("Torna al menu iniziale").font("Arial", 9)
        .onClickDo([this] { common::replaceUnloadingFirst(*this, "Form13"); });
    d.button("Command7").rect(2400, 3600, 2535, 1575).caption("Torna al Menu Principale").font("Arial Narrow", 15.75)
        .hidden().onClickDo([this] { common::replaceUnloadingFirst(*this, "Form13"); });
  }

  // --- controls ------------------------------------------------------------

  forms::Control& cover(int card) { return control("Image" + std::to_string(card), 0); }
  // Only 1 to 10 is valid. A 0 would give Image10, the name of the tenth card's pictures, and 11
  // would give Image21, the chosen symbol; hence the isSymbol() checks before a turned symbol is
  // passed in.
  forms::Control& rowPicture(int symbol) { return control("Image" + std::to_string(10 + symbol)); }
  forms::Control& panel(int n) { return control("Frame" + std::to_string(n)); }
  // The game shows one panel at a time.
  void showPanel(int shown) {
    for (int n = 1; n <= kPanels; ++n) panel(n).setVisible(n == shown);
  }
  // TurnedSymbol is 0 until the first bet is placed, and 0 is no symbol.
  static bool isSymbol(int s) { return s >= 1 && s <= kSymbols; }

  // A number the window shows or the player typed.
  static forms::Parsed<Currency> number(const std::string& text) { return common::parseCurrency(text); }

  // The click changes nothing; the player reads why. A click that reads a
  // number hides the line once it is accepted, and only such a click leads
  // to the panels that follow.
  void refuse(forms::NumberError error) {
    // Any error other than NotANumber is reported as a number too large, so callers pass
    // OutOfRange when a calculation, and not the typed text, leaves the range.
    refusal_.show(error == forms::NumberError::NotANumber ? kNotANumber : kOutOfRange);
  }
  void accepted() { refusal_.hide(); }

  // --- the deal --------------------------------------------------------------

  void deal() {
    // Draws ten symbols and starts afresh whenever two are alike, giving up a try at its first
    // repeat. Ten even draws from ten values all differ in about one try in 2756, so many short
    // tries are normal. The draws must lie within 1 to 10, as they index the picture arrays, whose
    // element 0 is the cover.
    run().reseedFromClock();
    std::array<int, kCards> symbols{};
    bool allDiffer = false;
    while (!allDiffer) {
      allDiffer = true;
      for (int k = 0; k < kCards && allDiffer; ++k) {
        symbols[static_cast<std::size_t>(k)] = static_cast<int>(run().random().wholeNumber(kSymbols));
        for (int j = 0; j < k; ++j)
          if (symbols[static_cast<std::size_t>(j)] == symbols[static_cast<std::size_t>(k)]) allDiffer = false;
      }
    }
    CardBetVars& v = vars();
    // Nine symbols go into the shared variables, card k at index k - 1; the tenth is kept in the
    // window's own member.
    for (int k = 1; k <= 9; ++k)
      v.CardSymbols[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(symbols[static_cast<std::size_t>(k - 1)]);
    TenthCardSymbol = symbols[kCards - 1];
    // Makes the dealt symbol visible beneath the cover, which stays in place; turning a card later
    // means no more than hiding element 0.
    for (int k = 1; k <= kCards; ++k)
      control("Image" + std::to_string(k), symbols[static_cast<std::size_t>(k - 1)]).setVisible(true);
    v.TurnedSymbol = 0;
  }

  // Touches pictures and the two buttons only: bets, pool and bet number stay as they are.
  // Covering again also covers cards that the game has already turned.
  void showCovers(bool shown) {
    for (int k = 1; k <= kCards; ++k) cover(k).setVisible(shown);
    Command1->setVisible(shown);
    Command13->setVisible(!shown);
  }

  // --- the game ----------------------------------------------------------------

  // "FATTO" of the first panel: the starting pool and percentage.
  void startGame() {
    // Both boxes are read before anything is stored, so a refused click leaves the game untouched.
    // When both are wrong, the message is about the percentage.
    const auto percent = number(Text4->text());
    const auto pool = number(Text1->text());
    if (!percent || !pool) return refuse(!percent ? percent.error : pool.error);
    accepted();
    CardBetVars& v = vars();
    v.BetNumber = 1;
    v.ClickMode = 1;
    v.RemainingPercent = percent.value;
    // The caption repeats the text as typed. confirmTenthCard() parses it again, which works
    // because the same text has just been accepted.
    Label2->setCaption(Text4->text());
    v.PrizePool = pool.value;
    Label3->setCaption(Text1->text());
    showPanel(2);
    for (int s = 1; s <= kSymbols; ++s) rowPicture(s).setEnabled(true);
  }

  // ClickMode tells what a click on the row means. In mode 1 it picks the tenth card's symbol,
  // disables that picture so that it cannot be bet on, and moves to mode 2. In mode 2 it picks the
  // symbol of the current bet and moves its picture to the slot that setUpBet() placed beside the
  // card.
  void symbolClicked(int s) {
    CardBetVars& v = vars();
    if (v.ClickMode == 1) {
      control("Image21", s).setVisible(true);
      control("Image21", 0).setVisible(false);
      v.TenthCardChoice = static_cast<std::int16_t>(s);
      v.ClickMode = 2;
      Label21->setVisible(false);
      rowPicture(s).setEnabled(false);
      Command3->setEnabled(true);
    } else {
      v.BetSymbol = static_cast<std::int16_t>(s);
      rowPicture(s).move(v.BetSlotLeft, v.BetSlotTop);
      Command4->setEnabled(true);
    }
  }

  // "FATTO" of the tenth-card panel: its percentage, then the next bet, or
  // the final settlement when every named card has been played.
  void confirmTenthCard() {
    CardBetVars& v = vars();
    const auto stake = number(Text2->text());
    if (!stake) return refuse(stake.error);
    // The percentage still available is taken from the caption, which the other steps keep equal
    // to RemainingPercent. With 100 shown and a stake of 30, 70 remains for the bets.
    const auto shown = number(Label2->caption());
    if (!shown) return refuse(shown.error);
    const auto remaining = common::subtract(shown.value, stake.value);
    if (!remaining) return refuse(forms::NumberError::OutOfRange);
    std::optional<Settlement> final;
    // turnCard() raises BetNumber to 9 once card 8 is turned. Card 9 gets no bet of its own, so a
    // tenth card chosen again at that point leads straight to the settlement. It is worked out
    // here, while the click can still be refused.
    if (v.BetNumber > 8) {
      final = settle(v.PrizePool, *remaining, stake.value);
      if (!final) return refuse(forms::NumberError::OutOfRange);
    }
    accepted();
    v.TenthCardStake = stake.value;
    Label8->setCaption(Text2->text());
    v.RemainingPercent = *remaining;
    Label2->setCaption(common::formatCurrency(*remaining));
    // Must come before the player clicks a symbol for the bet, as it sets the slot that
    // symbolClicked() moves the picture to.
    setUpBet(v.BetNumber);
    symbolRowHome();
    showPanel(3);
    // After tenthCardReset() the outcomes panel still has its buttons in the turned state; this
    // puts them back for the next card.
    cardTurned(false);
    // Comes last because it shows panel 5, which the showPanel(3) above would otherwise hide
    // again.
    if (final) finalSettlement(*final);
  }

  // "FATTO" of the bet panel: both outcomes settled before the card turns.
  void placeBet() {
    CardBetVars& v = vars();
    const auto bet = number(Text3->text());
    if (!bet) return refuse(bet.error);
    // The bet's percentage comes off the budget whatever the outcome; the symbols decide only
    // which part of the pool is kept. Both results are checked before the first variable is
    // written.
    const auto remaining = common::subtract(v.RemainingPercent, bet.value);
    const auto outcome = take(v.PrizePool, bet.value);
    if (!remaining || !outcome) return refuse(forms::NumberError::OutOfRange);
    if (v.BetNumber < 1 || v.BetNumber > 9) return;
    accepted();
    v.BetStake = bet.value;
    v.RemainingPercent = *remaining;
    Label2->setCaption(common::formatCurrency(*remaining));
    v.TurnedSymbol = v.CardSymbols[static_cast<std::size_t>(v.BetNumber - 1)];
    // With a pool of 1000 and a bet of 20, Label18 shows 800 for a different symbol and Label20
    // shows 200 for an equal one. The pool is first set to the 800 and replaced by the 200 if the
    // symbols match. Label3 keeps the old pool until turnCard(), so it does not give the outcome
    // away.
    v.StakeAmount = outcome->taken;
    v.PrizePool = outcome->left;
    Label18->setCaption(common::formatCurrency(outcome->left));
    Label20->setCaption(common::formatCurrency(outcome->taken));
    if (v.BetSymbol == v.TurnedSymbol) v.PrizePool = outcome->taken;
    showPanel(4);
    cardTurned(false);
    // symbolClicked() enables the button again, so each bet needs a symbol chosen anew.
    Command4->setEnabled(false);
  }

  // "SCOPRI LA CARTA".
  void turnCard() {
    CardBetVars& v = vars();
    if (v.BetNumber < 1 || v.BetNumber > 9) return;
    cover(v.BetNumber).setVisible(false);
    // The limit is one whole unit of currency: a pool of exactly 1 plays on, 0,99 ends the game.
    // The check comes before the bet number moves on.
    if (v.PrizePool < Currency::fromUnits(Currency::kScale)) return bankrupt();
    // From here on BetNumber names the next card. It must be raised before tenthCardReset(),
    // because confirmTenthCard() then sets up the bet for the number it finds.
    ++v.BetNumber;
    Label3->setCaption(common::formatCurrency(v.PrizePool));
    if (v.TenthCardChoice == v.TurnedSymbol) tenthCardReset();
    cardTurned(true);
  }

  // The symbol chosen for the tenth card turned up under a named card: its
  // percentage is lost, and another symbol must be chosen.
  void tenthCardReset() {
    CardBetVars& v = vars();
    // A symbol that has turned up cannot lie under another card, so its picture leaves the row for
    // the rest of the game.
    if (isSymbol(v.TurnedSymbol)) rowPicture(v.TurnedSymbol).setVisible(false);
    symbolRowHome();
    // The lost percentage is not added back to Label2; the new stake must come out of what remains
    // there.
    Label8->setCaption("0");
    showPanel(2);
    Label21->setVisible(true);
    control("Image21", 0).setVisible(true);
    for (int s = 1; s <= kSymbols; ++s) control("Image21", s).setVisible(false);
    // The next click on the row chooses for the tenth card again instead of placing a bet.
    v.ClickMode = 1;
  }

  // "CLICCA QUI PER PASSARE ALLA PROSSIMA SCOMMESSA".
  void nextBet() {
    CardBetVars& v = vars();
    std::optional<Settlement> final;
    // With card 8 turned there is no further bet, and the settlement takes its two percentages
    // from the captions. It is worked out before the turned symbol is removed or a panel changes,
    // so that a refusal leaves the outcomes panel as it was.
    if (v.BetNumber > 8) {
      const auto remaining = number(Label2->caption());
      const auto tenth = number(Label8->caption());
      if (!remaining || !tenth) return refuse(!remaining ? remaining.error : tenth.error);
      final = settle(v.PrizePool, remaining.value, tenth.value);
      if (!final) return refuse(forms::NumberError::OutOfRange);
    }
    accepted();
    if (isSymbol(v.TurnedSymbol)) rowPicture(v.TurnedSymbol).setVisible(false);
    if (final) finalSettlement(*final);
    // The warning appears with the bet on card 8, the last chance to spend percentage before the
    // unspent part is taken off, and stays until lastReveal().
    if (v.BetNumber > 7) Label27->setVisible(true);
    setUpBet(v.BetNumber);
    symbolRowHome();
    // After a settlement panel 5 is already showing and must stay; setUpBet() has then only
    // changed the hidden bet panel.
    if (!final) showPanel(3);
    cardTurned(false);
  }

  // The outcomes panel offers "SCOPRI LA CARTA" until the card is turned,
  // then the way on to the next bet.
  void cardTurned(bool turned) {
    Command5->setVisible(turned);
    Command6->setVisible(!turned);
  }

  // Prepares the bet on card n without showing its panel. The slot starts at 2280, just right of
  // the card pictures, which end at 2175, and level with the card: n = 3 gives 1200 + 1440 = 2640.
  // A number outside 1 to 9 changes nothing, as no named card answers to it.
  void setUpBet(int n) {
    if (n < 1 || n > 9) return;
    CardBetVars& v = vars();
    v.BetSlotLeft = 2280;
    v.BetSlotTop = static_cast<std::int16_t>(1200 + 720 * (n - 1));
    panel(3).setCaption(std::string("SCOMMESSA CON ") + kNames[static_cast<std::size_t>(n - 1)]);
    panel(3).setForeColor(n % 2 == 1 ? 0x00FFFF00 : 0x00FF80FF);
  }

  // Brings back the picture that a bet moved beside a card. Hidden symbols are moved too but stay
  // hidden, and the gaps they leave are not closed.
  void symbolRowHome() {
    for (int s = 1; s <= kSymbols; ++s) rowPicture(s).move(4080 + 720 * (s - 1), 2400);
  }

  // After card 8: the unspent percentage comes off the pool, and the two
  // outcomes of the tenth card are shown.
  void finalSettlement(const Settlement& s) {
    // Cannot refuse: the amounts arrive already checked from settle(). StakeAmount and PrizePool
    // become the two possible prizes, and lastReveal() only has to pick one of them.
    CardBetVars& v = vars();
    symbolRowHome();
    showPanel(5);
    v.RemainingPercent = s.remaining;
    v.BetStake = s.unspent.taken;
    Label3->setCaption(common::formatCurrency(s.unspent.left));
    v.TenthCardStake = s.tenthStake;
    v.StakeAmount = s.tenth.taken;
    v.PrizePool = s.tenth.left;
    Label2->setCaption("0");
    Label24->setCaption(common::formatCurrency(s.tenth.taken));
    Label22->setCaption(common::formatCurrency(s.tenth.left));
  }

  // "CLICCA QUI PER SCOPRIRE LE CARTE": cards 9 and 10 together.
  void lastReveal() {
    // Relies on finalSettlement() having stored both prizes. In the example of 225 and 675, equal
    // symbols pay 225 and different ones 675.
    const CardBetVars& v = vars();
    cover(9).setVisible(false);
    cover(10).setVisible(false);
    Label27->setVisible(false);
    showPanel(6);
    Label30->setCaption(
        common::formatCurrency(TenthCardSymbol == v.TenthCardChoice ? v.StakeAmount : v.PrizePool));
    Command7->setVisible(true);
  }

  // A pool below 1 after a turned card ends the game with nothing won.
  void bankrupt() {
    // Command7 stays hidden during play and is shown at both ends of the game, here and in
    // lastReveal().
    Command7->setVisible(true);
    showPanel(6);
    Label3->setCaption("0");
    Label30->setCaption("NULLA");
  }

  int TenthCardSymbol = 0;  // the window's own, from the deal to the last reveal

  // These names must match the ones given to the controls in design().
  forms::Ref Command1{*this, "Command1"}, Command3{*this, "Command3"}, Command4{*this, "Command4"},
      Command5{*this, "Command5"}, Command6{*this, "Command6"}, Command7{*this, "Command7"},
      Command13{*this, "Command13"};
  forms::Ref Text1{*this, "Text1"}, Text2{*this, "Text2"}, Text3{*this, "Text3"}, Text4{*this, "Text4"};
  forms::Ref Label2{*this, "Label2"}, Label3{*this, "Label3"}, Label8{*this, "Label8"}, Label18{*this, "Label18"},
      Label20{*this, "Label20"}, Label21{*this, "Label21"}, Label22{*this, "Label22"}, Label24{*this, "Label24"},
      Label27{*this, "Label27"}, Label30{*this, "Label30"};
  common::Refusal refusal_{*this, "Label33"};
};

}  // namespace

// Form53 is the name that the "Istruzioni" button opens, so the two must change together.
void registerCardBet(forms::Registry& registry) {
  registry.add<Form52>("Form52");
  common::registerInstructionWindow(registry, {.name = "Form53",
                                               .caption = "Istruzioni SPERIAMO DI NO",
                                               .clientWidth = 11505,
                                               .clientHeight = 8850,
                                               .back = forms::sys::ButtonFace,
                                               .picture = kCardBetRules,
                                               .pictureAsBackground = false,
                                               .pictureWidth = 11235,
                                               .pictureHeight = 7830,
                                               .buttonLeft = 3960,
                                               .buttonTop = 8040,
                                               .buttonWidth = 4095,
                                               .buttonHeight = 615});
}

}  // namespace games::cards
