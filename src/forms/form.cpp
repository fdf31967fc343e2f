/*
 * Builds a window's controls from a design table that is made once and kept, and discards them
 * again on unload, so each load starts from the design values. Setters and control lookups load
 * the window on demand, and a load handler may unload it again, which is why callers test the
 * loaded flag a second time. Raw pointers to controls hold only for one load; the generation
 * count, raised by each load, tells the cached references at the end when to look up theirs again.
 * Changes collect in a window flag and a control list until a host takes them.
 */
#include "forms/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "forms/run.h"

namespace forms {

Form::Form(Run& run, std::string name) : run_(&run), name_(std::move(name)) {}

Form::~Form() = default;

// Filled in a local object first, so a design that throws halfway is not kept and the next call
// starts over.
const Design& Form::design() const {
  if (!design_) {
    auto d = std::make_unique<Design>();
    const_cast<Form*>(this)->design(*d);
    design_ = std::move(d);
  }
  return *design_;
}

void Form::Load() {
  if (loaded_) return;
  const Design& d = design();
  const FormSpec& fs = d.formSpec();
  caption_ = fs.caption;
  backColor_ = fs.backColor;
  picture_ = fs.picture;
  clientHeight_.reset();
  controls_.clear();
  topLevel_.clear();
  dirtyControls_.clear();
  controls_.reserve(d.controls().size());
  for (const ControlSpec& spec : d.controls()) {
    // containerPos indexes the controls made so far, so a container must come before its contents
    // in the design.
    Control* container =
        spec.containerPos >= 0 ? controls_[static_cast<std::size_t>(spec.containerPos)].get() : nullptr;
    controls_.push_back(std::make_unique<Control>(*this, spec, container));
    if (!container) topLevel_.push_back(controls_.back().get());
  }
  focus_ = nullptr;
  visible_ = false;
  // Set before onLoad runs, so a handler that touches its own controls does not start a second
  // load.
  loaded_ = true;
  ++generation_;
  windowDirty_ = true;
  for (auto& c : controls_)
    if (c->kind() == Kind::Timer && c->enabled() && c->interval() > 0) run_->armTimer(*c);
  onLoad();
}

void Form::Show() {
  if (!loaded_) {
    Load();
    // A load handler that unloaded its own window leaves nothing to show.
    if (!loaded_) return;
  }
  const bool wasVisible = visible_;
  visible_ = true;
  windowDirty_ = true;
  if (!wasVisible && !focus_) {
    const auto order = tabOrder();
    focus_ = order.empty() ? nullptr : order.front();
  }
  run_->windowShown(*this);
}

// Controls, their values and focus_ survive hiding, so a later Show does not run the load handler
// again.
void Form::Hide() {
  if (!loaded_ || !visible_) return;
  visible_ = false;
  windowDirty_ = true;
  run_->windowHidden(*this);
}

void Form::Unload() {
  if (!loaded_) return;
  discardControls();
  run_->windowUnloaded(*this);
}

void Form::discardControls() {
  // Controls are marked dead before the run takes ownership of them; focus() and
  // takeDirtyControls() test that mark.
  for (auto& c : controls_) c->kill();
  run_->bury(std::move(controls_));
  controls_.clear();
  topLevel_.clear();
  dirtyControls_.clear();
  focus_ = nullptr;
  loaded_ = false;
  visible_ = false;
  windowDirty_ = true;
}

void Form::setCaption(std::string s) {
  // Loading comes first because Load overwrites the caption with the design's; a value set earlier
  // would be lost.
  if (!loaded_) Load();
  if (caption_ == s) return;
  caption_ = std::move(s);
  windowDirty_ = true;
}

void Form::setClientHeight(double twips) {
  if (!loaded_) Load();
  if (clientHeight() == twips) return;
  clientHeight_ = twips;
  windowDirty_ = true;
}

void Form::setBackColor(Colour c) {
  if (!loaded_) Load();
  if (backColor_ == c) return;
  backColor_ = c;
  windowDirty_ = true;
}

Control& Form::control(std::string_view name) {
  if (!loaded_) Load();
  const int pos = design().position(name, std::nullopt);
  // Positions are valid in controls_ only while loaded, and the load handler may just have emptied
  // it.
  if (pos < 0 || !loaded_) throw std::logic_error(name_ + " has no control " + std::string(name));
  return *controls_[static_cast<std::size_t>(pos)];
}

Control& Form::control(std::string_view name, int index) {
  if (!loaded_) Load();
  const int pos = design().position(name, index);
  if (pos < 0 || !loaded_)
    throw std::logic_error(name_ + " has no control " + std::string(name) + "(" + std::to_string(index) + ")");
  return *controls_[static_cast<std::size_t>(pos)];
}

Control* Form::find(std::string_view name, std::optional<int> index) const {
  if (!loaded_) return nullptr;
  const int pos = design().position(name, index);
  return pos < 0 ? nullptr : controls_[static_cast<std::size_t>(pos)].get();
}

std::vector<Control*> Form::elements(std::string_view name) const {
  std::vector<Control*> out;
  if (!loaded_) return out;
  const auto* e = design().entry(name);
  if (!e) return out;
  for (const auto& [index, pos] : e->elements) out.push_back(controls_[static_cast<std::size_t>(pos)].get());
  return out;
}

namespace {
bool hittable(const Control& c) {
  return c.visible() && c.kind() != Kind::Shape && c.kind() != Kind::Line && c.kind() != Kind::Timer;
}

// A container that holds the point passes it to its children and answers with itself when none
// takes it. A child is therefore reached only inside its container's rectangle.
Control* hitAmong(const std::vector<Control*>& layer, double x, double y) {
  // Windowed controls first, topmost (last drawn) first; then graphical ones.
  for (int pass = 0; pass < 2; ++pass) {
    const bool wantGraphical = pass == 1;
    for (auto it = layer.rbegin(); it != layer.rend(); ++it) {
      Control* c = *it;
      if (isGraphical(c->kind()) != wantGraphical || !hittable(*c)) continue;
      if (!c->absoluteRect().contains(x, y)) continue;
      if (isContainer(c->kind())) {
        if (Control* inner = hitAmong(c->children(), x, y)) return inner;
      }
      return c;
    }
  }
  return nullptr;
}
}  // namespace

Control* Form::hitTest(double x, double y) const {
  if (!loaded_) return nullptr;
  return hitAmong(topLevel_, x, y);
}

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> order;
  for (const auto& c : controls_)
    if (c->tabStop() && c->canTakeFocus()) order.push_back(c.get());
  // The stable sort leaves controls with equal tab indexes in design order.
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->tabIndex() < b->tabIndex(); });
  return order;
}

Control* Form::focus() const {
  if (!loaded_ || !focus_ || !focus_->alive()) return nullptr;
  if (focus_->canTakeFocus()) return focus_;
  // The desktop moves the focus on when its control is disabled or hidden.
  const auto order = tabOrder();
  if (order.empty()) return nullptr;
  for (Control* c : order)
    if (c->tabIndex() > focus_->tabIndex()) return c;
  return order.front();
}

void Form::setFocus(Control* c) {
  if (c && (&c->form() != this || !c->canTakeFocus())) return;
  if (focus_ == c) return;
  Control* left = focus_ && focus_->alive() ? focus_ : nullptr;
  if (left) left->markDirty(bit(Prop::Focus));
  focus_ = c;
  if (c) c->markDirty(bit(Prop::Focus));
  // Raised last, so a handler that asks for the focus already sees the new control.
  if (left) left->raiseLostFocus();
}

void Form::focusNext(bool backwards) {
  const auto order = tabOrder();
  if (order.empty()) return;
  Control* current = focus();
  auto it = std::find(order.begin(), order.end(), current);
  // Reached when nothing has the focus, or when the focused control is no tab stop; tabbing then
  // enters at one end.
  if (it == order.end()) {
    setFocus(backwards ? order.back() : order.front());
    return;
  }
  if (backwards) setFocus(it == order.begin() ? order.back() : *(it - 1));
  else setFocus(it + 1 == order.end() ? order.front() : *(it + 1));
}

void Form::raiseClick() {
  const auto& h = design().formSpec().onClick;
  if (h) h();
}

bool Form::takeWindowDirty() { return std::exchange(windowDirty_, false); }

std::vector<Control*> Form::takeDirtyControls() {
  std::vector<Control*> out;
  out.swap(dirtyControls_);
  std::erase_if(out, [](Control* c) { return !c->alive(); });
  return out;
}

Control& Ref::get() const {
  if (!form_->isLoaded()) form_->Load();
  // The initial generation is the largest 64-bit value, which no real load count reaches, so the
  // first use looks the control up.
  if (generation_ != form_->generation() || !cached_) {
    cached_ = &form_->control(name_);
    generation_ = form_->generation();
  }
  return *cached_;
}

// Lays the elements out by index for direct access, with null in the gaps: indexes 3, 5 and 6 give
// base 3 and four slots, the second one null. The generation is stored last, so a throw leaves the
// table to be rebuilt on the next call.
void ArrayRef::refresh() const {
  if (!form_->isLoaded()) form_->Load();
  if (generation_ == form_->generation()) return;
  dense_.clear();
  const auto* e = form_->design().entry(name_);
  if (!e || e->elements.empty())
    throw std::logic_error(form_->name() + " has no control array " + std::string(name_));
  base_ = e->elements.begin()->first;
  const int top = e->elements.rbegin()->first;
  dense_.assign(static_cast<std::size_t>(top - base_ + 1), nullptr);
  for (const auto& [index, pos] : e->elements)
    dense_[static_cast<std::size_t>(index - base_)] = form_->controls()[static_cast<std::size_t>(pos)].get();
  generation_ = form_->generation();
}

Control* ArrayRef::find(int index) const {
  // Tested before refresh, which would load the window.
  if (!form_->isLoaded()) return nullptr;
  refresh();
  if (index < base_ || index - base_ >= static_cast<int>(dense_.size())) return nullptr;
  return dense_[static_cast<std::size_t>(index - base_)];
}

Control& ArrayRef::operator()(int index) const {
  // Loads the window if need be; find alone would answer null for an unloaded one.
  refresh();
  Control* c = find(index);
  if (!c)
    throw std::logic_error(form_->name() + " has no control " + std::string(name_) + "(" +
                           std::to_string(index) + ")");
  return *c;
}

std::vector<Control*> ArrayRef::all() const {
  refresh();
  std::vector<Control*> out;
  for (Control* c : dense_)
    if (c) out.push_back(c);
  return out;
}

}  // namespace forms
