// Form70, the province quiz: "Scegli" loads a municipality's six pictures
// under three covers, hint buttons uncover them for points, and ten players
// keep the points they win.

#include <array>
#include <string>
#include <vector>

#include "common/handover.h"
#include "common/refusal.h"
#include "forms/form.h"
#include "forms/picture_file.h"
#include "forms/random.h"
#include "forms/run.h"
#include "forms/text.h"
#include "games/quiz/pictures.h"
#include "games/quiz/quiz.h"
#include "games/quiz/quiz_rules.h"
#include "games/quiz/quiz_vars.h"

namespace games::quiz {

namespace {

namespace plain = forms::plain;
constexpr forms::Colour kCover = 0x0000C000;

// The hint buttons: caption, top and height in their column, what they
// uncover, their cost and their place in the tab order.
enum class Hint { Name, Position, Data, Side };
struct HintButton {
  const char* name;
  const char* caption;
  double top, height;
  Hint hint;
  int image;  // the side picture of a side hint, Image2..Image6
  int cost;
  int tab;
};
// The costs repeat the numbers written in the captions, so a change to one needs the same change
// in the other. The rows follow the column from top to bottom, which is why the image and tab
// numbers do not rise steadily.
constexpr std::array<HintButton, 8> kHints = {{
    {"Command2", "Nome", 0, 855, Hint::Name, 0, 0, 2},
    {"Command3", "Posizione (-5)", 960, 1455, Hint::Position, 0, 5, 3},
    {"Command5", "Comuni confinanti (-7)", 2400, 1455, Hint::Side, 2, 7, 25},
    {"Command7", "Orizzonte Nord   (-1)", 3840, 1455, Hint::Side, 4, 1, 28},
    {"Command6", "Municipio (-2)", 5280, 1455, Hint::Side, 3, 2, 26},
    {"Command8", "Chiesa  (-2)", 6720, 1335, Hint::Side, 5, 2, 29},
    {"Command9", "Extra  (-2)", 8040, 975, Hint::Side, 6, 2, 30},
    {"Command4", "Dati  (-1)", 9120, 1695, Hint::Data, 0, 1, 4},
}};

// The award button of each score row.
constexpr std::array<const char*, 10> kAwardButtons = {"Command10", "Command11", "Command12", "Command13", "Command14",
                                                       "Command15", "Command16", "Command17", "Command18", "Command20"};

std::string imageName(int i) { return "Image" + std::to_string(i); }

// A round runs from pick(), which sets the stake to 25 and puts the covers back, through hint(),
// which lowers the stake, to awardRow(), which adds it to a player's score and leaves it as it
// stands. The stake and the count of pictures seen live in the captions of Label3 and Label2(7),
// and the scores in the Text2 boxes, so these texts are working data as well as display.
class Form70 final : public forms::Form {
 public:
  explicit Form70(forms::Run& run) : Form(run, "Form70") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("Gioco della zidovorez di Tarmisa").client(14805, 10845).back(plain::Green);

    // The picture area, lowest first: the main card, the top and bottom
    // covers, the side pictures, the middle cover, "Fatto".
    d.image("Image1").rect(360, 0, 8895, 10785).stretch().border();
    d.label("Label1", 2).rect(360, 0, 8895, 855).back(kCover);
    d.label("Label1", 0).rect(360, 9120, 8895, 1695).back(kCover);
    // A side picture spans 840 to 9105 and so hides the middle of the card, while the covers of
    // the top band (0 to 855) and the bottom band (from 9120) still do their work.
    for (int i = 2; i <= 6; ++i) d.image(imageName(i)).rect(360, 840, 8895, 8265).stretch().border().hidden();
    d.label("Label1", 1).rect(360, 840, 8895, 8295).back(kCover);

    // Makes one Label2 and returns its spec, so that a call can go on to change the colours or
    // hide it. A click on any label made here adds a point to the stake, the headings and the
    // counter included.
    const auto scoreLabel = [&](int index, double left, double top, double width, double height, const char* caption,
                                double size) -> forms::ControlSpec& {
      return d.label("Label2", index).rect(left, top, width, height).caption(caption)
          .colours(plain::White, plain::Green)
          .centred().font("Arial Black", size, true).onClickDo([this] { addStake(1); });
    };
    // Lies on the middle cover. pick() shows it with the covers, and the first hint takes it away.
    scoreLabel(2, 2520, 3600, 4215, 2295, "Fatto", 72).colours(plain::White, kCover).hidden();

    // The handler may keep h by reference because h names a row of the static kHints table; a copy
    // made by the loop would be gone by the time of the click. The buttons stay disabled until
    // pick() calls enableHints().
    for (const HintButton& h : kHints)
      d.button(h.name).rect(9360, h.top, 1575, h.height).caption(h.caption).font("Arial", 12, true).disabled()
          .tab(h.tab).onClickDo([this, &h] { hint(h); });

    scoreLabel(6, 11400, 0, 735, 255, "viste", 9.75);
    // pick() parses this caption as the number of pictures seen, so it must hold nothing but a
    // number.
    scoreLabel(7, 12120, 0, 735, 255, "0", 9.75);
    d.label("Label3").rect(11400, 360, 1335, 855).caption(forms::formatInt(kStartingStake)).border().centred()
        .font("Arial", 36, true);
    scoreLabel(5, 12840, 600, 1575, 495, "Punti vinti", 14.25);
    scoreLabel(1, 11400, 1560, 3015, 375, "Classifica", 15.75);
    scoreLabel(0, 13680, 2160, 735, 255, "Punti", 9.75);
    for (int i = 0; i < 10; ++i) {
      const double top = 2400 + 600 * i;
      // Names take the odd tab places 5 to 23 and scores the even ones 6 to 24, so Tab goes from a
      // player's name to the score and then to the next row.
      d.textBox("Text1", i).rect(11400, top, 1815, 375).text("Giocatore " + std::to_string(i + 1)).centred()
          .font("Arial", 11.25, true).tab(5 + 2 * i);
      // The name comes from a table since the numbering has a gap: Command19 is the "Pagina
      // iniziale" button, so the tenth row uses Command20.
      d.button(kAwardButtons[static_cast<std::size_t>(i)]).rect(13320, top, 255, 375).tab(31 + i)
          .onClickDo([this, i] { awardRow(i); });
      d.textBox("Text2", i).rect(13680, top, 735, 375).text("0").centred().font("Arial", 12, true).tab(6 + 2 * i);
    }
    // The entry box shares the array of the score boxes: indices 0 to 9 are players, 10 is the
    // picture number.
    d.textBox("Text2", 10).rect(11400, 8640, 1095, 615).text("0").centred().font("Arial", 21.75, true).tab(27);
    scoreLabel(3, 12600, 8640, 1935, 255, "min. 1 max 44", 9.75);
    scoreLabel(4, 12600, 9000, 1935, 255, "0 = Random", 9.75);
    d.button("Command1").rect(11400, 9480, 3015, 855).caption("Scegli").font("Arial", 14.25, true).tab(0)
        .onClickDo([this] { pick(); });
    // Covers the place of "Scegli", which showLimit() hides as it shows this label.
    d.label("Label4").rect(11280, 9360, 3255, 975)
        .caption("Limite raggiunto. Ritorna alla pagina iniziale per rigiocare").colours(plain::White, plain::Red)
        .centred()
        .font("Arial", 14.25, true).hidden();
    d.button("Command19").rect(11400, 10440, 3015, 375).caption("Pagina iniziale").font("Arial", 12).tab(1)
        .onClickDo([this] { common::replace(*this, "Form61"); });

    // Why a press changed nothing, or which picture files could not be read;
    // the next press of any button hides it.
    d.label("Label5").rect(360, 9120, 8895, 1695).colours(plain::White, plain::Red).centred().font("Arial", 12, true)
        .hidden();
  }

  void onLoad() override { sidePictureShown_ = 0; }

 private:
  // The reference binds only while QuizSeenMarks, declared with 56 elements, has the same type as
  // Marks, which is sized kPictures + 1. A new picture count must be set in both.
  Marks& marks() { return run().vars<QuizVars>().QuizSeenMarks; }

  // The caption is the only store of the stake: addStake() parses it, adds and writes it back. A
  // text that is no whole number counts as 0.
  std::int64_t stake() { return readStake(Label3->caption()).value_or(0); }
  void setStake(std::int64_t v) { Label3->setCaption(forms::formatInt(v)); }
  // There is no floor: four presses of the 7-point hint take 25 to -3, and an award then lowers
  // the player's score.
  void addStake(std::int64_t delta) { setStake(stake() + delta); }

  void showLimit() {
    Command1->setVisible(false);
    Label4->setVisible(true);
  }
  void enableHints() {
    for (const HintButton& h : kHints) control(h.name).setEnabled(true);
  }

  // Each refusal returns before the stake, the pictures or the count change, so a mistyped number
  // leaves the current round as it was.
  void pick() {
    message.hide();
    const int seen = forms::parseInt32(Label2(7).caption()).valueOr(0);
    // The count takes in typed and repeated numbers, while the marks record random draws alone. So
    // 55 picks reach the limit even with numbers still unmarked, and a number typed by hand can
    // come up again in a later draw.
    if (seen >= kPictures) {
      enableHints();
      showLimit();
      return;
    }
    const Entry entry = readEntry(Text2(10).text());
    if (!entry.accepted) {
      message.show("Numero non valido: scrivi un numero intero da 0 a 55 (0 = Random).");
      return;
    }
    // Has to come before the draw: with every number marked drawUnmarked returns an empty
    // optional, and its result is dereferenced below without a test.
    if (entry.number == 0 && allMarked(marks())) {
      showLimit();
      return;
    }
    enableHints();
    sidePictureShown_ = 0;
    setStake(kStartingStake);
    if (entry.capped) Text2(10).setText(forms::formatInt(kPictures));
    int number = entry.number;
    if (number == 0) {
      number = *drawUnmarked(
          marks(),
          [this] {
            run().reseedFromClock();
            return static_cast<int>(run().random().wholeNumber(kPictures));
          },
          [this](int k) { Text2(10).setText(forms::formatInt(k)); });
    }
    const std::string unread = loadPictureSet(number);
    // Side pictures left showing by the last round are not hidden here, since the middle cover
    // lies over them; the next hint settles which of them stays.
    Label1(0).setVisible(true);
    Label1(1).setVisible(true);
    Label1(2).setVisible(true);
    Label2(2).setVisible(true);
    // Back to 0, so that the next press draws at random unless a number is typed first.
    Text2(10).setText("0");
    Label2(7).setCaption(forms::formatInt(seen + 1));
    if (!unread.empty()) message.show("Immagini non caricate da " + std::string(kPictureFolder) + ": " + unread);
  }

  // Reads all six files afresh; a picture whose file is missing, unreadable
  // or too large to decode shows an opaque panel in its place. Returns the
  // names of those files.
  std::string loadPictureSet(int number) {
    // Requests and results are matched by index, so the order of kSuffixes decides where a file
    // goes: for number 12, "12.jpg" goes to Image1, "12c.jpg" to Image2 and "12x.jpg" to Image6.
    std::vector<forms::PictureLoad> loads;
    for (int which = 0; which < 6; ++which)
      loads.push_back({&control(imageName(which + 1)), picturePath(number, which)});
    const auto files = forms::loadPictureFiles(loads);
    std::string unread;
    for (int which = 0; which < 6; ++which) {
      const forms::PictureFile& file = files[static_cast<std::size_t>(which)];
      if (file.readable()) continue;
      loads[static_cast<std::size_t>(which)].control->setPicture(which == 0 ? pictures::kNoCard
                                                                            : pictures::kNoSidePicture);
      if (!unread.empty()) unread += ", ";
      unread += pictureFileName(number, which);
      unread += file.state == forms::PictureFileState::Missing    ? " (mancante)"
                : file.state == forms::PictureFileState::TooLarge ? " (troppo grande)"
                                                                  : " (illeggibile)";
    }
    return unread;
  }

  void hint(const HintButton& h) {
    message.hide();
    Label2(2).setVisible(false);
    forms::Control& card = *Image1;
    forms::Control& top = Label1(2);
    forms::Control& middle = Label1(1);
    forms::Control& bottom = Label1(0);
    switch (h.hint) {
      case Hint::Name:
        // A side hint can leave the card hidden, and lifting the band's cover would then reveal
        // nothing of it.
        card.setVisible(true);
        top.setVisible(!top.visible());
        break;
      case Hint::Data:
        card.setVisible(true);
        bottom.setVisible(!bottom.visible());
        break;
      case Hint::Position:
        // The first press lifts the cover and the next puts it back. When a side hint has already
        // opened the middle, the press instead swaps the side picture for the card and moves the
        // state from 2 to 1, so that the following press covers the card.
        if (middle.visible()) middle.setVisible(false);
        else if (sidePictureShown_ == 2) sidePictureShown_ = 1;
        else if (card.visible()) middle.setVisible(true);
        card.setVisible(true);
        for (int i = 2; i <= 6; ++i) control(imageName(i)).setVisible(false);
        break;
      case Hint::Side: {
        forms::Control& own = control(imageName(h.image));
        // own.visible() is read before it is set below: the cover returns only if this same
        // picture was already showing, while the button of another side picture just changes the
        // picture.
        if (middle.visible()) middle.setVisible(false);
        else if (own.visible()) middle.setVisible(true);
        own.setVisible(true);
        for (int i = 2; i <= 6; ++i)
          if (i != h.image) control(imageName(i)).setVisible(false);
        card.setVisible(false);
        // The name or the data band, while uncovered, keeps the card showing.
        if (!bottom.visible()) card.setVisible(true);
        if (!top.visible()) card.setVisible(true);
        sidePictureShown_ = 2;
        break;
      }
    }
    // Charged on every press, whichever way the cover moves: "Posizione" pressed twice costs 10
    // points.
    addStake(-h.cost);
  }

  void awardRow(int row) {
    message.hide();
    forms::Control& box = Text2(row);
    // The score is read from the box at each press, so a total corrected by hand is the one the
    // stake is added to. A refusal leaves the box untouched.
    const Award a = award(stake(), box.text());
    const std::string who = "Giocatore " + std::to_string(row + 1);
    switch (a.problem) {
      case AwardProblem::None: box.setText(forms::formatInt(a.score)); return;
      case AwardProblem::StakeTooLarge:
        message.show("Punti in palio oltre il limite da -32768 a 32767: nessun punto assegnato.");
        return;
      case AwardProblem::ScoreNotANumber:
        message.show(who + ": il punteggio non è un numero intero. Nessun punto assegnato.");
        return;
      case AwardProblem::SumTooLarge:
        message.show(who + ": il punteggio uscirebbe dal limite da -32768 a 32767. Nessun punto assegnato.");
        return;
    }
  }

  // 0 after loading and after a pick, 2 after a side hint, 1 once "Posizione" has put the card in
  // place of a side picture. Only the value 2 is tested.
  int sidePictureShown_ = 0;
  // Each string repeats a control name given in design(), so a rename must be made in both places.
  forms::Ref Command1{*this, "Command1"};
  forms::Ref Image1{*this, "Image1"};
  forms::Ref Label3{*this, "Label3"};
  forms::Ref Label4{*this, "Label4"};
  forms::ArrayRef Label1{*this, "Label1"};
  forms::ArrayRef Label2{*this, "Label2"};
  forms::ArrayRef Text2{*this, "Text2"};
  common::Refusal message{*this, "Label5"};
};

}  // namespace

void registerQuizWindow(forms::Registry& registry) { registry.add<Form70>("Form70"); }

}  // namespace games::quiz
