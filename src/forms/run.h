#pragma once
// A run of the program: its windows, their order on the screen, the one
// clock with its timers, and the services. Every user action and every timer
// tick is one turn: its handlers run to their end, and only then does the
// run decide whether it goes on.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "forms/clock.h"
#include "forms/drive_c.h"
#include "forms/form.h"
#include "forms/random.h"
#include "forms/registry.h"
#include "forms/services.h"

namespace forms {

enum class Key { Enter, Space, Tab, BackTab, Escape, Char };

struct WebRequest {
  WebPage page;
  std::string address;
};

struct RunServices {
  Clock* clock = nullptr;          // required
  Beeper* beeper = nullptr;        // optional
  WebOpener* webOpener = nullptr;  // optional
  WebAddresses webAddresses;
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
};

class Run {
 public:
  Run(const Registry& registry, RunServices services);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // The one window of that name; created (not loaded) on first use. An
  // unknown name is a programming error and throws.
  Form& form(std::string_view name);
  Form* instance(std::string_view name) const;
  bool knows(std::string_view name) const { return registry_->contains(name); }
  std::vector<Form*> instances() const;
  const Registry& registry() const { return *registry_; }

  // Start-up: load the start-up window, then show it.
  void start(std::string_view startup = "Form1");
  // Show one window directly, as a turn of its own.
  void showDirect(std::string_view name);
  bool started() const { return started_; }
  bool ended() const { return ended_; }

  // The user's actions, each one turn. Clicks reach the control the hit
  // test finds; the window comes to the front first.
  void clickAt(Form& form, double x, double y);
  void click(Control& c);  // at the centre of the control
  void typeText(Control& box, std::string text);
  void pick(Control& combo, int listIndex);
  void pressKey(Form& form, Key key, char ch = 0);
  void closeBox(Form& form);
  void activate(Form& form);
  void focus(Control& c);

  // Time. Virtual clocks move only through elapse(), which runs every tick
  // that falls due on the way; real clocks call runDueTimers() when due.
  Clock& clock() const { return *clock_; }
  void elapse(std::int64_t ms);
  void runDueTimers();
  std::optional<std::int64_t> nextTimerDue() const;

  // Windows on the screen, the front one first; the active one is in front.
  const std::vector<Form*>& frontToBack() const { return zOrder_; }
  Form* active() const { return zOrder_.empty() ? nullptr : zOrder_.front(); }

  // Services.
  Random& random() { return random_; }
  void reseedFromClock() { random_.reseed(clock_->seedValue()); }
  void beep();
  unsigned beepCount() const { return beeps_; }
  void openWebPage(WebPage page);
  const std::vector<WebRequest>& webRequests() const { return webRequests_; }
  const DriveC& driveC() const { return driveC_; }
  // Asks the host to paint what the windows show so far, in the middle of
  // the turn: for a handler that holds its window for long, or a flash
  // shorter than a frame. Without a host nothing happens.
  void repaintNow() {
    if (repainter_) repainter_();
  }
  void setRepainter(std::function<void()> fn) { repainter_ = std::move(fn); }
  // The desktop's decoder of picture files; none headless.
  PictureDecoder* pictureDecoder() const { return pictureDecoder_; }
  void setPictureDecoder(PictureDecoder* decoder) { pictureDecoder_ = decoder; }

  // The program-wide variables of the registry, made on first use: a part
  // by the part's own type, the whole by its type. A type they do not hold
  // is a programming error and throws.
  template <class T>
  T& vars() {
    return *static_cast<T*>(variablePart(std::type_index(typeid(T))));
  }

  bool inTurn() const { return turnDepth_ > 0; }

  // Runs fn as one turn (what every entry point above does).
  void turn(const std::function<void()>& fn);

  // Used by Form and Control.
  void windowShown(Form& f);
  void windowHidden(Form& f);
  void windowUnloaded(Form& f);
  void armTimer(Control& timer);
  void disarmTimer(Control& timer);
  void bury(std::vector<std::unique_ptr<Control>>&& dead);

 private:
  void afterTurn();
  void fire(Control& timer);
  void* variablePart(std::type_index type);

  const Registry* registry_;
  RunServices services_;
  Clock* clock_;
  Random random_;
  DriveC driveC_;
  std::map<std::string, std::unique_ptr<Form>, std::less<>> forms_;
  std::vector<Form*> zOrder_;
  std::vector<Control*> timers_;
  std::vector<std::unique_ptr<Control>> graveyard_;
  Registry::Variables variables_;
  std::vector<WebRequest> webRequests_;
  std::function<void()> repainter_;
  PictureDecoder* pictureDecoder_ = nullptr;
  std::uint64_t timerSeq_ = 0;
  unsigned beeps_ = 0;
  int turnDepth_ = 0;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace forms
