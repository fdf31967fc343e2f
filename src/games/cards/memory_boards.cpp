// The two memory boards: numbered covers over symbol pictures, for a host
// who plays with printed cards. A board only ever hides itself, so its
// covers, the places of its pictures and a running countdown outlive a
// visit to the menu.

#include <cstdint>
#include <string>
#include <vector>

#include "common/countdown.h"
#include "common/handover.h"
#include "common/instruction_window.h"
#include "forms/form.h"
#include "forms/run.h"
#include "games/cards/cards_windows.h"
#include "games/cards/pictures.h"
#include "games/cards/shuffle.h"
#include "pictures/symbols.h"

namespace games::cards {

namespace {

struct BoardDesign {
  const char* name;
  const char* caption;
  int slots, columns;
  forms::Colour back;
  double left, top, width, height;
  double buttonTop;
  double coverAllLeft, uncoverAllLeft, shuffleLeft, boxLeft, startLeft, menuLeft, menuWidth;
  double messageLeft, messageWidth;
  // Slot i of the table holds the zone Label(37 + i) and, at design, the
  // element i of Image1, which shows that slot's symbol until the first
  // shuffle.
  std::vector<int> slotOf;
};

// On the 24-card board the zones and pictures of slots 23 and 24 are named
// out of slot order, both the same way: after those of slots 8 and 16.
const std::vector<int> kBoard24Slots = {1, 2, 3, 4, 5, 6, 7, 8, 23, 9, 10, 11, 12, 13, 14, 15, 16, 24,
                                        17, 18, 19, 20, 21, 22};

std::vector<int> inOrder(int n) {
  std::vector<int> v;
  for (int k = 1; k <= n; ++k) v.push_back(k);
  return v;
}

const BoardDesign kBoard24 = {"Form2", "MEMO CARTE 24", 24, 8, forms::sys::MenuText,
                              345, 600, 14955, 7110, 6360,
                              360, 2400, 4440, 7320, 8400, 12960, 1575,
                              10320, 2535, kBoard24Slots};

const BoardDesign kBoard36 = {"Form6", "Form6", 36, 9, 0x00000000,
                              165, 720, 16575, 9210, 8400,
                              240, 2400, 4560, 7920, 9120, 14520, 1815,
                              11040, 3375, inOrder(36)};

constexpr int kFirstZone = 37;
constexpr int kZoneArray = 54;  // the one zone held as a control array of one element
constexpr forms::Colour kCoverColour = 0x00FF00FF;
constexpr forms::Colour kMessageColour = 0x0000FFFF;

class MemoryBoard final : public forms::Form {
 public:
  MemoryBoard(forms::Run& run, const BoardDesign& spec)
      : Form(run, spec.name),
        spec_(spec),
        countdown_(*this, CountdownSeconds,
                   {.end = common::CountdownSettings::End::BelowZero,
                    .endText = "60",
                    .endAction = [this] { showCovers(true); },
                    .beeps = 15}) {}

  std::int16_t CountdownSeconds = 0;

 protected:
  void design(forms::Design& d) override {
    d.caption(spec_.caption).back(spec_.back).position(spec_.left, spec_.top).client(spec_.width, spec_.height);
    const auto arial = [](double size) { return forms::font("Arial", size, true); };

    // Lowest first: the pictures, then the cover zones, then the covers.
    for (int e = 0; e < spec_.slots; ++e) {
      const int slot = spec_.slotOf[static_cast<std::size_t>(e)];
      placeOn(d.image("Image1", e), slot).picture(::pictures::symbolPicture(slot)).stretch().border();
    }
    for (int i = 0; i < spec_.slots; ++i) {
      const int zone = kFirstZone + i;
      const int slot = spec_.slotOf[static_cast<std::size_t>(i)];
      const std::string name = "Label" + std::to_string(zone);
      auto& label = zone == kZoneArray ? d.label(name, 0) : d.label(name);
      placeOn(label, slot).transparent().onClickDo([this, slot] { cover(slot).setVisible(true); });
    }
    for (int k = 1; k <= spec_.slots; ++k) {
      placeOn(d.label("Label" + std::to_string(k)), k).caption(std::to_string(k)).colours(0x00000000, kCoverColour)
          .border().centred().font("Arial Rounded MT Bold", 48, true)
          .onClickDo([this, k] { cover(k).setVisible(false); });
    }

    const double top = spec_.buttonTop;
    d.button("Command1").rect(spec_.coverAllLeft, top, 1815, 375).caption("COPRI TUTTO").font(arial(9.75)).tab(5)
        .onClickDo([this] { showCovers(true); });
    d.button("Command2").rect(spec_.uncoverAllLeft, top, 1815, 375).caption("SCOPRI TUTTO").font(arial(9.75))
        .tab(4).onClickDo([this] { showCovers(false); });
    d.button("Command3").rect(spec_.shuffleLeft, top, 1815, 375).caption("MESCOLA").font(arial(9.75)).tab(3)
        .onClickDo([this] { shuffleSlots(); });
    d.textBox("Text1").rect(spec_.boxLeft, top, 975, 375).text("60").centred().font(arial(14.25)).tab(0);
    d.button("Command5").rect(spec_.startLeft, top, 1815, 375).caption("Start TIMER").font(arial(9.75)).tab(1)
        .onClickDo([this] { startTimer(); });
    d.button("Command4").rect(spec_.menuLeft, top, spec_.menuWidth, 375).caption("Menu iniziale").font(arial(9.75))
        .tab(2).onClickDo([this] { common::openAndHide(*this, "Form12"); });
    countdown_.addTimers(d);
    // Why "Start TIMER" did nothing.
    d.label("Label73").rect(spec_.messageLeft, top, spec_.messageWidth, 615)
        .caption("Scrivi nella casella un numero intero da -32767 a 32767").colours(kMessageColour, spec_.back)
        .font(arial(8.25)).hidden();
  }

 private:
  // Cover k is the label named after it: Label1 to Label24 or Label36.
  forms::Control& cover(int k) { return control("Label" + std::to_string(k)); }

  // Slots are numbered row by row.
  double slotLeft(int slot) const { return 240 + 1800 * ((slot - 1) % spec_.columns); }
  double slotTop(int slot) const { return 240 + 2040 * ((slot - 1) / spec_.columns); }
  forms::ControlSpec& placeOn(forms::ControlSpec& c, int slot) const {
    return c.rect(slotLeft(slot), slotTop(slot), 1695, 1815);
  }

  void showCovers(bool shown) {
    for (int k = 1; k <= spec_.slots; ++k) cover(k).setVisible(shown);
  }

  // Each picture draws a key; they go to the slots by falling key. Covers
  // and countdown are left alone.
  void shuffleSlots() {
    run().reseedFromClock();
    std::vector<int> keys;
    for (int i = 1; i <= spec_.slots; ++i) keys.push_back(static_cast<int>(run().random().wholeNumber(14000)));
    const std::vector<int> order = orderByFallingKey(keys);
    for (int i = 1; i <= spec_.slots; ++i) {
      const int slot = order[static_cast<std::size_t>(i - 1)];
      control("Image1", i - 1).move(slotLeft(slot), slotTop(slot));
    }
  }

  void startTimer() { control("Label73").setVisible(!countdown_.start()); }

  const BoardDesign& spec_;
  common::Countdown countdown_;
};

}  // namespace

void registerMemoryBoards(forms::Registry& registry) {
  registry.add("Form2", [](forms::Run& run) { return std::make_unique<MemoryBoard>(run, kBoard24); });
  registry.add("Form6", [](forms::Run& run) { return std::make_unique<MemoryBoard>(run, kBoard36); });
  common::registerInstructionWindow(registry, {.name = "Form16",
                                               .caption = "Istruzioni  Memo Carte",
                                               .clientWidth = 11655,
                                               .clientHeight = 8550,
                                               .back = forms::sys::MenuText,
                                               .left = 60,
                                               .top = 345,
                                               .picture = kMemoRules,
                                               .buttonLeft = 0,
                                               .buttonTop = 7920,
                                               .buttonWidth = 3495,
                                               .buttonHeight = 495});
}

}  // namespace games::cards
