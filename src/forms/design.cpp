/*
 * Fills a window's design table. Each setter stores its values unchecked and returns the same
 * object so that calls chain, while add appends an entry and inside chooses the container for the
 * entries that follow. Positions in controls_ tie the table together: names_ leads from a name to
 * a position, and containerPos refers to the container by its position, so entries must not be
 * reordered or removed. A container has to be added before inside can find it, which puts it ahead
 * of its contents. Mistakes in names or containers throw std::logic_error while the table is being
 * written.
 */
#include "forms/design.h"

#include <stdexcept>
#include <utility>


namespace forms {

ControlSpec& ControlSpec::at(double l, double t) {
  props.left = l;
  props.top = t;
  return *this;
}
ControlSpec& ControlSpec::size(double w, double h) {
  props.width = w;
  props.height = h;
  return *this;
}
ControlSpec& ControlSpec::rect(double l, double t, double w, double h) { return at(l, t).size(w, h); }
ControlSpec& ControlSpec::caption(std::string s) {
  props.caption = std::move(s);
  return *this;
}
ControlSpec& ControlSpec::text(std::string s) {
  props.text = std::move(s);
  return *this;
}
ControlSpec& ControlSpec::back(Colour c) {
  props.backColor = c;
  return *this;
}
ControlSpec& ControlSpec::fore(Colour c) {
  props.foreColor = c;
  return *this;
}
ControlSpec& ControlSpec::colours(Colour foreground, Colour background) { return fore(foreground).back(background); }
ControlSpec& ControlSpec::transparent() {
  props.opaque = false;
  return *this;
}
ControlSpec& ControlSpec::opaque() {
  props.opaque = true;
  return *this;
}
ControlSpec& ControlSpec::border(int s) {
  props.borderStyle = s;
  return *this;
}
ControlSpec& ControlSpec::noBorder() { return border(0); }
ControlSpec& ControlSpec::font(const Font& f) {
  props.font = f;
  // Without this mark the Control constructor would replace the font with the window's.
  ownFont = true;
  return *this;
}
// The qualification is needed because the member functions named font hide the free one.
ControlSpec& ControlSpec::font(std::string face, double sz, bool bold) { return font(forms::font(std::move(face), sz, bold)); }
ControlSpec& ControlSpec::weight(int w) {
  // Only the weight is set, yet the whole font becomes the control's own. In a window with a 10
  // point font, weight(700) alone gives the default face at 8.25. A later call of font overwrites
  // the weight.
  props.font.weight = w;
  ownFont = true;
  return *this;
}
ControlSpec& ControlSpec::italic(bool on) {
  props.font.italic = on;
  ownFont = true;
  return *this;
}
ControlSpec& ControlSpec::align(Align a) {
  props.alignment = a;
  return *this;
}
ControlSpec& ControlSpec::centred() { return align(Align::Center); }
ControlSpec& ControlSpec::picture(std::string id) {
  props.picture = std::move(id);
  return *this;
}
ControlSpec& ControlSpec::stretch(bool on) {
  props.stretch = on;
  return *this;
}
ControlSpec& ControlSpec::pointer(Pointer p) {
  props.mousePointer = p;
  return *this;
}
ControlSpec& ControlSpec::upArrow() { return pointer(Pointer::UpArrow); }
ControlSpec& ControlSpec::tab(int i) {
  props.tabIndex = i;
  return *this;
}
ControlSpec& ControlSpec::noTabStop() {
  props.tabStop = false;
  return *this;
}
ControlSpec& ControlSpec::tabStop() {
  props.tabStop = true;
  return *this;
}
ControlSpec& ControlSpec::hidden() { return visible(false); }
ControlSpec& ControlSpec::visible(bool v) {
  props.visible = v;
  return *this;
}
ControlSpec& ControlSpec::disabled() { return enabled(false); }
ControlSpec& ControlSpec::enabled(bool v) {
  props.enabled = v;
  return *this;
}
ControlSpec& ControlSpec::value(int v) {
  props.value = v;
  return *this;
}
ControlSpec& ControlSpec::items(std::vector<std::string> list) {
  props.list = std::move(list);
  return *this;
}
ControlSpec& ControlSpec::listIndex(int i) {
  // Not checked against the list, so it may come before items. Unlike setListIndex on a live
  // control, it does not copy the entry into the text.
  props.listIndex = i;
  return *this;
}
ControlSpec& ControlSpec::interval(int ms) {
  // Zero or less leaves the timer unarmed, since armTimer asks for an interval above zero.
  props.interval = ms;
  return *this;
}
ControlSpec& ControlSpec::multiLine(bool on) {
  props.multiLine = on;
  return *this;
}
ControlSpec& ControlSpec::locked(bool on) {
  props.locked = on;
  return *this;
}
ControlSpec& ControlSpec::style(int s) {
  props.style = s;
  return *this;
}
ControlSpec& ControlSpec::shape(ShapeKind k) {
  props.shape = k;
  return *this;
}
ControlSpec& ControlSpec::fill(Colour c) {
  // A shape starts unfilled, so the colour alone would not turn the solid fill on.
  props.filled = true;
  props.fillColor = c;
  return *this;
}
ControlSpec& ControlSpec::borderColour(Colour c) {
  props.borderColor = c;
  return *this;
}
ControlSpec& ControlSpec::borderWidth(int w) {
  props.borderWidth = w;
  return *this;
}
ControlSpec& ControlSpec::line(double x1, double y1, double x2, double y2) {
  props.x1 = x1;
  props.y1 = y1;
  props.x2 = x2;
  props.y2 = y2;
  return *this;
}
ControlSpec& ControlSpec::onClickDo(Handler h) {
  // One handler is kept per event, so a second call replaces the first.
  onClick = std::move(h);
  return *this;
}
ControlSpec& ControlSpec::onChangeDo(Handler h) {
  onChange = std::move(h);
  return *this;
}
ControlSpec& ControlSpec::onLostFocusDo(Handler h) {
  onLostFocus = std::move(h);
  return *this;
}
ControlSpec& ControlSpec::onTimerDo(Handler h) {
  onTimer = std::move(h);
  return *this;
}

Design& Design::caption(std::string s) {
  form_.caption = std::move(s);
  return *this;
}
Design& Design::client(double w, double h) {
  form_.clientWidth = w;
  form_.clientHeight = h;
  return *this;
}
Design& Design::position(double l, double t) {
  form_.left = l;
  form_.top = t;
  return *this;
}
Design& Design::back(Colour c) {
  form_.backColor = c;
  return *this;
}
Design& Design::picture(std::string id) {
  form_.picture = std::move(id);
  return *this;
}
Design& Design::font(const Font& f) {
  // Controls read this when they are created, so it may be set before or after they are added.
  form_.font = f;
  return *this;
}
Design& Design::onClickDo(Handler h) {
  form_.onClick = std::move(h);
  return *this;
}

namespace {
// The desktop's defaults for a control freshly drawn in the designer.
void applyDefaults(Kind kind, Props& p) {
  switch (kind) {
    case Kind::Label:
    case Kind::CommandButton:
    case Kind::CheckBox: break;
    case Kind::Frame:
    case Kind::PictureBox: p.borderStyle = 1; break;
    case Kind::TextBox:
    case Kind::ComboBox:
      p.backColor = sys::WindowBackground;
      p.foreColor = sys::WindowText;
      p.borderStyle = 1;
      break;
    case Kind::Image: p.opaque = false; break;
    case Kind::Shape:
      p.backColor = sys::WindowBackground;
      p.opaque = false;
      p.borderStyle = 1;
      break;
    case Kind::Line: p.borderStyle = 1; break;
    case Kind::Timer: break;
  }
  const bool focusable = kind == Kind::CommandButton || kind == Kind::TextBox || kind == Kind::ComboBox ||
                         kind == Kind::CheckBox;
  // Replaces the true that Props starts with. A picture box gets false here and can take the focus
  // only if its design calls tabStop().
  p.tabStop = focusable;
}
}  // namespace

ControlSpec& Design::add(Kind kind, std::string_view name, std::optional<int> index) {
  // A new name gets an empty entry here, which passes the tests below. A name is either one plain
  // control or an array with distinct indices: after A(0) and A(1), both a plain A and a second
  // A(0) throw.
  auto& e = names_[std::string(name)];
  if (index) {
    if (e.single >= 0) throw std::logic_error("control " + std::string(name) + " is not an array");
    if (e.elements.count(*index)) throw std::logic_error("control " + std::string(name) + " element repeated");
  } else if (e.single >= 0 || !e.elements.empty()) {
    throw std::logic_error("control " + std::string(name) + " declared twice");
  }
  ControlSpec spec;
  spec.kind = kind;
  spec.name = std::string(name);
  spec.index = index;
  spec.containerPos = currentContainer_;
  // Runs before the caller's chained setters, so whatever they set wins over the defaults.
  applyDefaults(kind, spec.props);
  // Tab order follows the order of adding unless tab() overrides it.
  spec.props.tabIndex = static_cast<int>(controls_.size());
  // The size before the push is the position the new entry will have.
  const int pos = static_cast<int>(controls_.size());
  if (index) e.elements[*index] = pos;
  else e.single = pos;
  controls_.push_back(std::move(spec));
  return controls_.back();
}

Design::Scope Design::inside(std::string_view container, std::optional<int> index) {
  const int pos = position(container, index);
  if (pos < 0) throw std::logic_error("no container " + std::string(container));
  if (!isContainer(controls_[static_cast<std::size_t>(pos)].kind))
    throw std::logic_error(std::string(container) + " holds no controls");
  // Remembered so that scopes nest. With a frame at 0 and a picture box at 3 inside it, the
  // current container goes from -1 to 0 to 3 and back the same way.
  const int previous = currentContainer_;
  currentContainer_ = pos;
  return Scope(*this, previous);
}

// Scopes must end in the reverse order of their opening, as nested blocks do; otherwise a closed
// container would become current again.
Design::Scope::~Scope() { d_.currentContainer_ = previous_; }

const Design::NameEntry* Design::entry(std::string_view name) const {
  const auto it = names_.find(name);
  return it == names_.end() ? nullptr : &it->second;
}

int Design::position(std::string_view name, std::optional<int> index) const {
  const NameEntry* e = entry(name);
  if (!e) return -1;
  // An array's name without an index gives -1, because single stays -1 for arrays. A plain name
  // with an index also gives -1, from the empty elements below.
  if (!index) return e->single;
  const auto it = e->elements.find(*index);
  return it == e->elements.end() ? -1 : it->second;
}

}  // namespace forms
