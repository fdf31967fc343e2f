/*
 * Keeps the live state of one control: the constructor copies the design values into p_, and the
 * setters change that copy, never the ControlSpec. A setter that finds a real difference sets a
 * bit in dirty_ through markDirty, which tells the form, and takeDirty later collects the mask.
 * Some setters then call a handler bound in the spec, after the new value is stored, so the
 * handler reads the new state. After kill the values can still be written, but no change is
 * recorded, no event is raised and no timer is armed.
 */
#include "forms/control.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "forms/design.h"
#include "forms/form.h"
#include "forms/run.h"

namespace forms {

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Label: return "Label";
    case Kind::CommandButton: return "CommandButton";
    case Kind::TextBox: return "TextBox";
    case Kind::Image: return "Image";
    case Kind::PictureBox: return "PictureBox";
    case Kind::Frame: return "Frame";
    case Kind::ComboBox: return "ComboBox";
    case Kind::CheckBox: return "CheckBox";
    case Kind::Shape: return "Shape";
    case Kind::Line: return "Line";
    case Kind::Timer: return "Timer";
  }
  // Reached only by a value outside the enumerators, since the switch names each of them.
  return "Control";
}

Font font(std::string name, double size, bool bold) {
  Font f;
  f.name = std::move(name);
  f.size = size;
  f.setBold(bold);
  return f;
}

Control::Control(Form& form, const ControlSpec& spec, Control* container)
    : form_(&form), spec_(&spec), container_(container), p_(spec.props) {
  // Without a font of its own the control takes the window's whole font, replacing the one just
  // copied from the spec.
  if (!spec.ownFont) p_.font = form.design().formSpec().font;
  if (container_) container_->addChild(this);
}

Control::~Control() {
  // A killed timer is skipped here because kill has disarmed it already.
  if (alive_ && spec_->kind == Kind::Timer) form_->run().disarmTimer(*this);
}

Kind Control::kind() const { return spec_->kind; }
const std::string& Control::name() const { return spec_->name; }
std::optional<int> Control::index() const { return spec_->index; }

std::string Control::fullName() const {
  if (!spec_->index) return spec_->name;
  return spec_->name + "(" + std::to_string(*spec_->index) + ")";
}

void Control::kill() {
  if (!alive_) return;
  if (spec_->kind == Kind::Timer) form_->run().disarmTimer(*this);
  alive_ = false;
  dirty_ = 0;
}

void Control::markDirty(std::uint32_t bits) {
  if (!alive_) return;
  // The form is told only when the mask leaves zero. Setting left and then caption calls noteDirty
  // once and ends with 1 | 32 = 33.
  if (dirty_ == 0) form_->noteDirty(this);
  dirty_ |= bits;
}

std::uint32_t Control::takeDirty() { return std::exchange(dirty_, 0); }

namespace {
// Stores the value only if it differs and reports whether it did, so writing an equal value marks
// nothing and raises nothing.
template <class T>
bool assign(T& slot, T value) {
  if (slot == value) return false;
  slot = std::move(value);
  return true;
}

// Places and sizes are single-precision on the desktop: a value written in
// code reads back as its nearest single.
double single(double v) { return static_cast<double>(static_cast<float>(v)); }
}  // namespace

void Control::setLeft(double v) {
  // Rounding comes before the comparison. Otherwise 0.1 would differ from its stored single each
  // time it was written again.
  if (assign(p_.left, single(v))) changed(Prop::Geometry);
}
void Control::setTop(double v) {
  if (assign(p_.top, single(v))) changed(Prop::Geometry);
}
void Control::setWidth(double v) {
  if (assign(p_.width, single(std::max(0.0, v)))) changed(Prop::Geometry);
}
void Control::setHeight(double v) {
  if (assign(p_.height, single(std::max(0.0, v)))) changed(Prop::Geometry);
}
void Control::move(double left, double top) {
  setLeft(left);
  setTop(top);
}
void Control::move(double left, double top, double width, double height) {
  setLeft(left);
  setTop(top);
  setWidth(width);
  setHeight(height);
}

void Control::setVisible(bool v) {
  if (assign(p_.visible, v)) changed(Prop::Visible);
}
void Control::bringToFront() {
  // A windowed control would need its host widget restacked as well.
  if (!isGraphical(kind())) throw std::logic_error(fullName() + ": only graphical controls are brought to the front");
  std::vector<Control*>& siblings = container_ ? container_->children_ : form_->topLevel_;
  const auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end() || it + 1 == siblings.end()) return;
  // Moves this control to the end and keeps the order of the rest: moving B in A B C D gives A C D
  // B.
  std::rotate(it, it + 1, siblings.end());
  changed(Prop::Visible);  // repainted where it lies
}
void Control::setEnabled(bool v) {
  if (!assign(p_.enabled, v)) return;
  changed(Prop::Enabled);
  // Arms or disarms to match the new state. Writing the same value returned above, so it does not
  // restart the count.
  if (spec_->kind == Kind::Timer) armTimer();
}

void Control::setBackColor(Colour c) {
  if (assign(p_.backColor, c)) changed(Prop::Colours);
}
void Control::setForeColor(Colour c) {
  if (assign(p_.foreColor, c)) changed(Prop::Colours);
}
void Control::setOpaque(bool v) {
  if (assign(p_.opaque, v)) changed(Prop::Colours);
}
void Control::setBorderStyle(int v) {
  if (assign(p_.borderStyle, v)) changed(Prop::Border);
}
void Control::setFillColor(Colour c) {
  if (assign(p_.fillColor, c)) changed(Prop::Shape);
}
void Control::setBorderColor(Colour c) {
  if (assign(p_.borderColor, c)) changed(Prop::Shape);
}
void Control::setLine(double x1, double y1, double x2, double y2) {
  bool any = assign(p_.x1, x1);
  // The assignment stands before the || so that it always runs; the other way round, one changed
  // coordinate would leave the later ones unstored.
  any = assign(p_.y1, y1) || any;
  any = assign(p_.x2, x2) || any;
  any = assign(p_.y2, y2) || any;
  if (any) changed(Prop::Geometry);
}

void Control::setCaption(std::string v) {
  if (assign(p_.caption, std::move(v))) changed(Prop::Caption);
}

void Control::setText(std::string v) {
  if (!assign(p_.text, std::move(v))) return;
  changed(Prop::Text);
  if (spec_->kind == Kind::ComboBox) {
    // The entry shown is the one whose text the box now holds, if any.
    const auto it = std::find(p_.list.begin(), p_.list.end(), p_.text);
    // With equal entries the first one wins: text "b" in the list a, b, b gives 1. Text that is
    // not in the list gives -1.
    const int at = it == p_.list.end() ? -1 : static_cast<int>(it - p_.list.begin());
    if (assign(p_.listIndex, at)) changed(Prop::List);
  }
  // Comes last so that the handler sees text and list index in step. A handler that writes the
  // same text back causes no second event.
  raiseChange();
}

void Control::setFont(const Font& f) {
  if (assign(p_.font, f)) changed(Prop::Font);
}
void Control::setAlignment(Align a) {
  if (assign(p_.alignment, a)) changed(Prop::Alignment);
}
void Control::setPicture(std::string id) {
  // Bytes of an earlier picture file go first, and this counts as a change even when the id stays
  // the same.
  if (pictureBytes_) {
    pictureBytes_.reset();
    changed(Prop::Picture);
  }
  if (assign(p_.picture, std::move(id))) changed(Prop::Picture);
}
void Control::setPicture(std::string drivePath, std::shared_ptr<const std::string> bytes) {
  setPicture(std::move(drivePath));
  // Must follow the call above, which drops any bytes already held. The mark after it is
  // unconditional, so new bytes under the same path are noticed too.
  pictureBytes_ = std::move(bytes);
  changed(Prop::Picture);
}

void Control::setValue(int v) {
  if (!assign(p_.value, v)) return;
  changed(Prop::Value);
  if (spec_->kind == Kind::CheckBox) raiseClick();
}

void Control::addItem(std::string item) {
  p_.list.push_back(std::move(item));
  changed(Prop::List);
}

void Control::removeItem(int at) {
  if (at < 0 || at >= listCount()) return;
  p_.list.erase(p_.list.begin() + at);
  // Keeps the same entry selected. With index 2, removing entry 0 gives 1, removing entry 2 gives
  // -1 and removing entry 3 leaves 2. The text stays and no event is raised.
  if (p_.listIndex == at) p_.listIndex = -1;
  else if (p_.listIndex > at) --p_.listIndex;
  changed(Prop::List);
}

void Control::clearList() {
  if (p_.list.empty() && p_.listIndex == -1) return;
  p_.list.clear();
  p_.listIndex = -1;
  changed(Prop::List);
}

void Control::setListIndex(int i) {
  if (i < -1 || i >= listCount()) return;
  if (!assign(p_.listIndex, i)) return;
  changed(Prop::List);
  if (i >= 0 && p_.text != p_.list[static_cast<std::size_t>(i)]) {
    // Written directly, since setText would raise Change and search for the first equal entry:
    // choosing 2 in a, b, b would fall back to 1. Index -1 leaves the text alone.
    p_.text = p_.list[static_cast<std::size_t>(i)];
    changed(Prop::Text);
  }
  if (spec_->kind == Kind::ComboBox) raiseClick();
}

void Control::setInterval(int ms) {
  ms = std::max(0, ms);
  const bool differs = assign(p_.interval, ms);
  if (differs) changed(Prop::Timer);
  // Setting the interval, even to the same value, starts the count afresh.
  if (spec_->kind == Kind::Timer) armTimer();
}

void Control::armTimer() {
  if (!alive_) return;
  // Until the form is loaded this takes the disarm branch, so an interval set by then is only
  // stored.
  if (p_.enabled && p_.interval > 0 && form_->isLoaded())
    form_->run().armTimer(*this);
  else
    form_->run().disarmTimer(*this);
}

void Control::raiseClick() {
  // Calling an empty std::function throws, so an event without a handler is passed over. The
  // handler runs before the setter that raised it returns.
  if (alive_ && spec_->onClick) spec_->onClick();
}
void Control::raiseChange() {
  if (alive_ && spec_->onChange) spec_->onChange();
}
void Control::raiseLostFocus() {
  if (alive_ && spec_->onLostFocus) spec_->onLostFocus();
}
void Control::raiseTimer() {
  if (alive_ && spec_->onTimer) spec_->onTimer();
}

bool Control::shown() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->p_.visible) return false;
  return true;
}

bool Control::usable() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->p_.visible || !c->p_.enabled) return false;
  return true;
}

bool Control::canTakeFocus() const {
  const Kind k = spec_->kind;
  // A picture box takes the focus only where its design gives it a tab stop.
  const bool focusable = k == Kind::CommandButton || k == Kind::TextBox || k == Kind::ComboBox ||
                         k == Kind::CheckBox || (k == Kind::PictureBox && p_.tabStop);
  return alive_ && focusable && usable();
}

double Control::clientInset() const {
  // A bordered picture box draws a two-pixel sunken edge; its contents start inside it.
  if (spec_->kind == Kind::PictureBox && p_.borderStyle != 0) return 30.0;
  return 0.0;
}

Rect Control::absoluteRect() const {
  Rect r{p_.left, p_.top, p_.width, p_.height};
  // Adds each container's corner and inset on the way out. A label at 100, 50 in a bordered
  // picture box at 1000, 2000 lies at 1130, 2080. The size is not clipped to the containers.
  for (const Control* c = container_; c; c = c->container_) {
    r.left += c->p_.left + c->clientInset();
    r.top += c->p_.top + c->clientInset();
  }
  return r;
}

}  // namespace forms
