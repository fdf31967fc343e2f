/*
 * Holds the state of one running program and turns user input and timer ticks into calls on its
 * forms and controls. Clicks, typing, picks, keys and ticks go through turn(), which may nest;
 * when the outermost turn ends, afterTurn() frees buried controls and decides whether the run is
 * over. After that, turn() ignores its callers. forms_ owns the windows, while zOrder_ and timers_
 * hold bare pointers, so an object must leave those lists before it is destroyed.
 */
#include "forms/run.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

// services_ has to be declared before clock_, random_ and driveC_, because they are initialised
// from the moved-in copy and not from the emptied parameter.
Run::Run(const Registry& registry, RunServices services)
    : registry_(&registry),
      services_(std::move(services)),
      clock_(services_.clock),
      random_(services_.seed),
      driveC_(services_.dataDir) {
  if (!clock_) throw std::logic_error("a run needs a clock");
}

Run::~Run() {
  // Controls first: their timers unregister from this run as they go.
  for (auto& [name, f] : forms_)
    if (f->isLoaded()) f->discardControls();
  graveyard_.clear();
}

Form& Run::form(std::string_view name) {
  if (auto it = forms_.find(name); it != forms_.end()) return *it->second;
  const auto* factory = registry_->find(name);
  if (!factory) throw std::logic_error("no window named " + std::string(name));
  auto f = (*factory)(*this);
  Form& ref = *f;
  forms_.emplace(std::string(name), std::move(f));
  return ref;
}

void* Run::variablePart(std::type_index type) {
  if (!variables_.object) variables_ = registry_->makeVariables();
  const auto it = variables_.parts.find(type);
  if (it == variables_.parts.end()) throw std::logic_error(std::string("no program-wide variables of type ") + type.name());
  return it->second;
}

Form* Run::instance(std::string_view name) const {
  const auto it = forms_.find(name);
  return it == forms_.end() ? nullptr : it->second.get();
}

std::vector<Form*> Run::instances() const {
  std::vector<Form*> out;
  for (const auto& [name, f] : forms_) out.push_back(f.get());
  return out;
}

// A turn may start inside another, and only the outermost one runs afterTurn(). If fn throws,
// Depth still restores the count, but afterTurn() is skipped and buried controls wait for a later
// clean-up.
void Run::turn(const std::function<void()>& fn) {
  if (ended_) return;
  started_ = true;
  if (turnDepth_ == 0) reseedsSinceReading_ = 0;
  struct Depth {
    Run& r;
    explicit Depth(Run& run) : r(run) { ++r.turnDepth_; }
    ~Depth() { --r.turnDepth_; }
  };
  {
    Depth depth(*this);
    fn();
  }
  if (turnDepth_ == 0) afterTurn();
}

void Run::reseedFromClock() {
  constexpr unsigned kReseedsPerReading = 64;
  if (!inTurn() || reseedsSinceReading_ == 0) clockReading_ = clock_->seedValue();
  reseedsSinceReading_ = (reseedsSinceReading_ + 1) % kReseedsPerReading;
  random_.reseed(clockReading_);
}

// Buried controls can go first, since no turn is running any more. With two windows loaded and one
// visible the run goes on; with both hidden they are unloaded and it ends. A turn that leaves
// nothing loaded ends it too.
void Run::afterTurn() {
  graveyard_.clear();
  bool anyLoaded = false;
  bool anyVisible = false;
  for (const auto& [name, f] : forms_) {
    anyLoaded = anyLoaded || f->isLoaded();
    anyVisible = anyVisible || f->isVisible();
  }
  if (anyLoaded && !anyVisible) {
    // Nothing on the screen can reach the hidden windows any more: the run
    // ends rather than going on unseen.
    for (auto& [name, f] : forms_) f->Unload();
    graveyard_.clear();
    anyLoaded = false;
  }
  if (!anyLoaded) ended_ = true;
}

void Run::start(std::string_view startup) {
  turn([&] {
    Form& f = form(startup);
    f.Load();
    f.Show();
  });
}

void Run::showDirect(std::string_view name) {
  turn([&] { form(name).Show(); });
}

void Run::activate(Form& f) {
  if (!f.isVisible() || active() == &f) return;
  windowShown(f);
}

void Run::clickAt(Form& f, double x, double y) {
  if (!f.isVisible()) return;
  turn([&] {
    activate(f);
    Control* c = f.hitTest(x, y);
    if (!c) {
      f.raiseClick();
      return;
    }
    if (!c->usable()) return;  // a disabled control takes the click and does nothing
    if (c->canTakeFocus()) f.setFocus(c);
    switch (c->kind()) {
      // Only 1 goes to 0; 0 and any other value become 1.
      case Kind::CheckBox: c->setValue(c->value() == 1 ? 0 : 1); break;  // raises Click
      case Kind::ComboBox: break;  // the list opens; a pick is its own action
      default: c->raiseClick(); break;
    }
  });
}

// The click goes by position, so the control that hitTest() returns for the centre receives it,
// which need not be c.
void Run::click(Control& c) {
  const Rect r = c.absoluteRect();
  clickAt(c.form(), r.centreX(), r.centreY());
}

// Replaces the whole text, where pressKey() appends to it. The checks come before turn(), so
// refused input never reaches afterTurn() and cannot end the run.
void Run::typeText(Control& box, std::string text) {
  if (!box.alive() || !box.form().isVisible() || !box.usable() || box.locked()) return;
  if (box.kind() != Kind::TextBox && box.kind() != Kind::ComboBox) return;
  turn([&] {
    activate(box.form());
    box.form().setFocus(&box);
    box.setText(std::move(text));
  });
}

void Run::pick(Control& combo, int listIndex) {
  if (!combo.alive() || !combo.form().isVisible() || !combo.usable()) return;
  if (combo.kind() != Kind::ComboBox || listIndex < 0 || listIndex >= combo.listCount()) return;
  turn([&] {
    activate(combo.form());
    combo.form().setFocus(&combo);
    if (combo.listIndex() == listIndex) {
      combo.raiseClick();  // picking the shown entry again is still a pick
    } else {
      combo.setListIndex(listIndex);  // raises Click
    }
  });
}

void Run::pressKey(Form& f, Key key, char ch) {
  if (!f.isVisible()) return;
  turn([&] {
    activate(f);
    Control* c = f.focus();
    switch (key) {
      case Key::Tab: f.focusNext(false); return;
      case Key::BackTab: f.focusNext(true); return;
      case Key::Escape: return;
      case Key::Enter:
      case Key::Space:
        if (!c) return;
        if (c->kind() == Kind::CommandButton) c->raiseClick();
        else if (key == Key::Space && c->kind() == Kind::CheckBox) c->setValue(c->value() == 1 ? 0 : 1);
        else if (key == Key::Space && (c->kind() == Kind::TextBox || c->kind() == Kind::ComboBox) && !c->locked())
          c->setText(c->text() + " ");
        return;
      case Key::Char:
        if (c && (c->kind() == Kind::TextBox || c->kind() == Kind::ComboBox) && !c->locked() && ch != 0)
          c->setText(c->text() + ch);
        return;
    }
  });
}

void Run::focus(Control& c) {
  if (!c.alive() || !c.form().isVisible()) return;
  c.form().setFocus(&c);
}

void Run::closeBox(Form& f) {
  if (!f.isVisible()) return;
  turn([&] { f.Unload(); });
}

// Erasing first keeps a form in zOrder_ at most once: showing C in A, B, C gives C, A, B.
void Run::windowShown(Form& f) {
  std::erase(zOrder_, &f);
  zOrder_.insert(zOrder_.begin(), &f);
}

void Run::windowHidden(Form& f) {
  std::erase(zOrder_, &f);
}

void Run::windowUnloaded(Form& f) {
  std::erase(zOrder_, &f);
}

// During a turn the dead controls stay allocated, because the running handler may belong to one of
// them; afterTurn() frees them. Outside a turn they go at once.
void Run::bury(std::vector<std::unique_ptr<Control>>&& dead) {
  for (auto& c : dead) graveyard_.push_back(std::move(c));
  if (turnDepth_ == 0) graveyard_.clear();
}

// Re-arming a listed timer moves its due time without adding a second entry. The fresh timerSeq
// breaks ties: of two timers due together, the one armed or fired longer ago ticks first.
void Run::armTimer(Control& t) {
  t.timerDue = clock_->nowMs() + t.interval();
  t.timerSeq = ++timerSeq_;
  if (std::find(timers_.begin(), timers_.end(), &t) == timers_.end()) timers_.push_back(&t);
}

void Run::disarmTimer(Control& t) {
  t.timerDue = -1;
  std::erase(timers_, &t);
}

std::optional<std::int64_t> Run::nextTimerDue() const {
  std::optional<std::int64_t> best;
  for (const Control* t : timers_)
    if (!best || t->timerDue < *best) best = t->timerDue;
  return best;
}

void Run::fire(Control& t) {
  // The next tick is due one interval after this one; a handler that sets
  // the interval or switches the timer re-arms it from now.
  std::int64_t next = t.timerDue + t.interval();
  if (next <= clock_->nowMs()) next = clock_->nowMs() + t.interval();  // fell behind: no burst
  // Stored before the handler runs, so that a re-arm or disarm inside it wins. With interval 100
  // and due time 1000, a tick at 1030 sets 1100, while one at 1250 sets 1350.
  t.timerDue = next;
  t.timerSeq = ++timerSeq_;
  turn([&] { t.raiseTimer(); });
}

namespace {
Control* earliest(const std::vector<Control*>& timers) {
  Control* best = nullptr;
  for (Control* t : timers)
    if (!best || t->timerDue < best->timerDue || (t->timerDue == best->timerDue && t->timerSeq < best->timerSeq))
      best = t;
  return best;
}
}  // namespace

void Run::elapse(std::int64_t ms) {
  auto* vc = dynamic_cast<VirtualClock*>(clock_);
  if (!vc) throw std::logic_error("elapse needs a virtual clock");
  if (inTurn()) throw std::logic_error("time cannot pass inside a handler");
  // A negative ms counts as 0, which still runs timers already due. From 0, with one timer of
  // interval 100 due at 100, elapse(250) ticks at 100 and 200 and leaves the clock at 250.
  const std::int64_t target = vc->nowMs() + std::max<std::int64_t>(0, ms);
  while (!ended_) {
    Control* t = earliest(timers_);
    if (!t || t->timerDue > target) break;
    vc->set(std::max(vc->nowMs(), t->timerDue));
    fire(*t);
  }
  // The full time passes even when a tick has ended the run.
  vc->set(target);
}

void Run::runDueTimers() {
  if (inTurn()) return;
  // Each timer due now ticks once; a slow handler does not cause a burst.
  std::vector<Control*> due;
  // Read once, so a timer that falls due while the handlers run waits for the next call.
  const std::int64_t now = clock_->nowMs();
  for (Control* t : timers_)
    if (t->timerDue <= now) due.push_back(t);
  std::sort(due.begin(), due.end(), [](const Control* a, const Control* b) {
    return a->timerDue != b->timerDue ? a->timerDue < b->timerDue : a->timerSeq < b->timerSeq;
  });
  for (Control* t : due) {
    // t may point to a destroyed control here, so nothing may read through it until the search of
    // timers_ has found it.
    if (ended_) return;
    // An earlier tick of this round may have unloaded or re-armed it.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end() || t->timerDue > now) continue;
    fire(*t);
  }
}

void Run::beep() {
  ++beeps_;
  if (services_.beeper) services_.beeper->beep();
}

// The request is recorded first, so webRequests() shows it even when there is no opener or the
// opener throws.
void Run::openWebPage(WebPage page) {
  const std::string& address = services_.webAddresses.of(page);
  webRequests_.push_back({page, address});
  if (!services_.webOpener) return;
  try {
    services_.webOpener->open(address);
  } catch (...) {
    // The opener's outcome is not examined: a failure leaves every window as it was.
  }
}

}  // namespace forms
