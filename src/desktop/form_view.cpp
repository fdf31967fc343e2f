// One window on the desktop: the mirror of its form, its focus, its keys and its fit to the screen.
#include "desktop/form_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegion>
#include <algorithm>

#include "desktop/control_paint.h"
#include "desktop/form_view_helpers.h"
#include "desktop/geometry.h"
#include "desktop/host.h"
#include "desktop/idle_faces.h"
#include "desktop/surface.h"
#include "forms/form.h"
#include "forms/run.h"

namespace desktop {

using forms::Control;
using forms::Kind;
using forms::Prop;

namespace {

// A one-line box or a combo box starts painted by its surface, as its
// widget would paint it unfocused, and gets its widget when it is first
// wanted (the focus, a press, the wheel, a combo under the mouse, a caller
// asking for its widget): a window of a thousand boxes or forty combos opens
// without them all to build, show, paint and tear down.
bool paintedUntilWanted(const Control& c) {
  return (c.kind() == Kind::TextBox && !c.multiLine()) || c.kind() == Kind::ComboBox;
}

}  // namespace

FormView::FormView(forms::Form& form, Host* host) : QWidget(nullptr), form_(&form), host_(host) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFocusPolicy(Qt::NoFocus);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

FormView::~FormView() = default;

Host* FormView::liveHost() const { return attached_ && host_ && !host_->syncing() ? host_ : nullptr; }

void FormView::forgetControls() {
  widgets_.clear();
  controls_.clear();
  painted_.clear();
  idle_.clear();
  files_.clear();
  toRead_.clear();
  toRender_.clear();
}

void FormView::detach() {
  attached_ = false;
  forgetControls();
}

void FormView::rebuild() {
  if (!attached_) return;
  if (root_) {
    // The old controls' widgets go once this event is over; nothing they
    // send reaches the run any more.
    root_->hide();
    root_->deleteLater();
  }
  forgetControls();
  // The looks name the controls that showed them first.
  if (looks_) looks_->faces.clear();
  generation_ = form_->generation();
  ratio_ = devicePixelRatioF();
  setFixedSize(px(form_->clientWidth()), px(form_->clientHeight()));
  root_ = new Surface(*this, nullptr, this);
  root_->setGeometry(0, 0, width(), height());
  for (const auto& c : form_->controls()) createControl(*c);
  uncoverAll(form_->topLevel());
  for (const auto& c : form_->controls())
    if (forms::isContainer(c->kind())) uncoverAll(c->children());
  readPictureFiles();
  // The widgets now hold the controls as they are.
  for (const auto& c : form_->controls()) c->takeDirty();
  (void)form_->takeDirtyControls();
  (void)form_->takeWindowDirty();
  applyWindow(true);
  renderWantedPictures();
  root_->show();
}

void FormView::applyWindow(bool force) {
  if (form_->takeWindowDirty() || force) {
    // A window may grow or shrink while it is open (a notice in a band of
    // its own below the design).
    const QSize client(px(form_->clientWidth()), px(form_->clientHeight()));
    if (client != size()) {
      setFixedSize(client);
      root_->setGeometry(0, 0, client.width(), client.height());
    }
    if (force || caption_ != form_->caption()) {
      caption_ = form_->caption();
      setWindowTitle(QString::fromStdString(caption_));
    }
    if (force || back_ != form_->backColor() || picture_ != form_->picture()) {
      back_ = form_->backColor();
      picture_ = form_->picture();
      wantWindowPicture();
      root_->update();
    }
  }
}

void FormView::applyChanges() {
  if (!attached_ || !root_) return;
  applyWindow(false);
  for (Control* c : form_->takeDirtyControls()) {
    const std::uint32_t bits = c->takeDirty();
    if (bits) applyControl(*c, bits);
  }
  readPictureFiles();
  renderWantedPictures();
}

QWidget* FormView::surfaceOf(const Control& c) const {
  if (c.container()) {
    const auto it = widgets_.find(c.container());
    if (it != widgets_.end()) return it->second;
  }
  return root_;
}

QWidget* FormView::widgetOf(const Control& c) {
  const auto it = widgets_.find(&c);
  if (it != widgets_.end()) return it->second;
  const auto waiting = idle_.find(&c);
  if (waiting == idle_.end() || !attached_) return nullptr;
  Control& box = *waiting->second;
  idle_.erase(waiting);
  QWidget* w = createWidget(box);
  // Stacked where the window's order puts it, under the widgets after it.
  bool after = false;
  for (const Control* o : siblingsOf(box)) {
    if (o == &box) after = true;
    else if (const auto later = widgets_.find(o); after && later != widgets_.end()) {
      w->stackUnder(later->second);
      break;
    }
  }
  uncover(box, w);
  return w;
}

bool FormView::idle(const Control& c) const { return idle_.contains(&c); }

const std::vector<Control*>& FormView::siblingsOf(const Control& c) const {
  return c.container() ? c.container()->children() : form_->topLevel();
}

// Boxes still painted by the surface lie under every widget, but a box
// later in the window's order stands above the controls before it: those
// widgets leave the part it covers to the surface.
void FormView::uncover(const Control& c, QWidget* w) {
  QRegion shown(w->rect());
  const QRect own = surfaceRect(c);
  bool after = false;
  for (const Control* o : siblingsOf(c)) {
    if (o == &c) after = true;
    else if (after && o->visible() && idle(*o)) {
      const QRect r = surfaceRect(*o);
      if (r.intersects(own)) shown -= QRegion(r.translated(-own.topLeft()));
    }
  }
  if (shown == QRegion(w->rect())) w->clearMask();
  else w->setMask(shown);
}

void FormView::uncoverAll(const std::vector<Control*>& siblings) {
  if (std::none_of(siblings.begin(), siblings.end(), [this](const Control* o) { return idle(*o); })) return;
  for (const Control* o : siblings)
    if (const auto it = widgets_.find(o); it != widgets_.end()) uncover(*o, it->second);
}

Control* FormView::controlOf(const QObject* o) const {
  const auto it = controls_.find(o);
  return it == controls_.end() ? nullptr : it->second;
}

void FormView::createControl(Control& c) {
  if (c.kind() == Kind::Timer) return;
  if (forms::isGraphical(c.kind())) {
    painted_[&c] = surfaceRect(c);
    readPictureFile(c);
    wantPicture(c);
    return;
  }
  const double dpr = devicePixelRatioF();
  if (paintedUntilWanted(c) && (c.kind() != Kind::ComboBox || wholeRatio(dpr))) {
    idle_[&c] = &c;
    painted_[&c] = surfaceRect(c);
    return;
  }
  createWidget(c);
}

void FormView::applyControl(Control& c, std::uint32_t bits) {
  if (c.kind() == Kind::Timer) return;
  if (forms::isGraphical(c.kind()) || idle(c)) {
    if (bits == forms::bit(Prop::Focus)) return;
    QWidget* surface = surfaceOf(c);
    const QRect now = surfaceRect(c);
    auto& before = painted_[&c];
    surface->update(before.united(now));
    before = now;
    if (idle(c)) {
      if (has(bits, Prop::Geometry) || has(bits, Prop::Visible)) uncoverAll(siblingsOf(c));
      return;
    }
    if (has(bits, Prop::Picture) || has(bits, Prop::Geometry) || has(bits, Prop::Border)) readPictureFile(c);
    if (has(bits, Prop::Picture) || has(bits, Prop::Geometry) || has(bits, Prop::Visible)) wantPicture(c);
    return;
  }
  if (const auto it = widgets_.find(&c); it != widgets_.end()) applyWidget(c, it->second, bits);
  else return;
  if (has(bits, Prop::Geometry) || has(bits, Prop::Visible)) uncoverAll(siblingsOf(c));
}

void FormView::syncFocus(bool byKeyboard) {
  if (!attached_ || !root_) return;
  const Control* f = form_->focus();
  QWidget* target = f ? widgetOf(*f) : nullptr;
  if (!target) target = this;
  QWidget* now = focusWidget();
  // The style draws the focus frame only in a window the keyboard has
  // moved the focus in; the run, not Qt, moved it here.
  if (byKeyboard && !testAttribute(Qt::WA_KeyboardFocusChange)) {
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (now) now->update();
  }
  if (now == target || (now && target != this && target->isAncestorOf(now))) return;
  target->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

forms::Control* FormView::hitAt(QPoint p) const {
  if (!attached_) return nullptr;
  return form_->hitTest(twipsAt(p.x()), twipsAt(p.y()));
}

void FormView::clickAtPixel(QPoint p) {
  if (Host* h = liveHost()) h->clickAt(*form_, twipsAt(p.x()), twipsAt(p.y()));
}

QImage FormView::renderClient() {
  const double dpr = devicePixelRatioF();
  QImage img(size() * dpr, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::black);
  render(&img);
  return img;
}

void FormView::closeEvent(QCloseEvent* e) {
  // The close box is the run's Unload; the host takes the window away.
  e->ignore();
  if (Host* h = liveHost()) h->closeBox(*form_);
}

void FormView::keyPressEvent(QKeyEvent* e) {
  if (!routeKey(nullptr, e)) QWidget::keyPressEvent(e);
}

bool FormView::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::WindowActivate:
      if (Host* h = liveHost()) h->activated(*form_);
      break;
    // On another screen, or at another pixel ratio, the window is fitted
    // once the desktop has told all it has to tell about the move; a move
    // may bring another ratio with no word of another screen.
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
    case QEvent::Move:
    case QEvent::Resize:
      if (attached_ && root_ && !fitting_ &&
          (devicePixelRatioF() != ratio_ || size() != QSize(px(form_->clientWidth()), px(form_->clientHeight())))) {
        fitting_ = true;
        QMetaObject::invokeMethod(this, [this] { fitScreen(); }, Qt::QueuedConnection);
      }
      break;
    default: break;
  }
  return QWidget::event(e);
}

// A window moved to a screen of another scale keeps its whole client area:
// the desktop keeps its size in device pixels, which is a quarter of it at
// twice the scale, and its size limits are set again at the new ratio. The
// looks painted for the old ratio are dropped and painted again, pictures
// are decoded and rendered again at the new one, and at a fractional ratio
// every combo has its widget, as in a window that opens there.
void FormView::fitScreen() {
  fitting_ = false;
  if (!attached_ || !root_) return;
  const QSize client(px(form_->clientWidth()), px(form_->clientHeight()));
  const double ratio = devicePixelRatioF();
  if (size() == client && ratio == ratio_) return;
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setFixedSize(client);
  root_->setGeometry(0, 0, client.width(), client.height());
  if (ratio == ratio_) return;
  ratio_ = ratio;
  looks_.reset();
  if (!wholeRatio(ratio)) {
    std::vector<const Control*> combos;
    for (const auto& [c, box] : idle_)
      if (c->kind() == Kind::ComboBox) combos.push_back(c);
    for (const Control* c : combos) (void)widgetOf(*c);
  }
  for (const auto& c : form_->controls()) {
    readPictureFile(*c);
    wantPicture(*c);
  }
  wantWindowPicture();
  readPictureFiles();
  renderWantedPictures();
  root_->update();
  for (Surface* s : root_->findChildren<Surface*>()) s->update();
}

bool FormView::routeKey(Control* focused, QKeyEvent* e) {
  Host* h = liveHost();
  if (!h) return false;
  const bool pressable = focused && (focused->kind() == Kind::CommandButton || focused->kind() == Kind::CheckBox);
  switch (e->key()) {
    case Qt::Key_Tab:
      h->pressKey(*form_, (e->modifiers() & Qt::ShiftModifier) ? forms::Key::BackTab : forms::Key::Tab);
      return true;
    case Qt::Key_Backtab: h->pressKey(*form_, forms::Key::BackTab); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (focused && focused->kind() == Kind::TextBox && focused->multiLine()) return false;
      // Held down, every repeat is one more press.
      h->pressKey(*form_, forms::Key::Enter);
      return true;
    case Qt::Key_Space:
      if (!pressable && focused) return false;  // a space typed into a box
      if (!e->isAutoRepeat()) h->pressKey(*form_, forms::Key::Space);
      return true;
    case Qt::Key_Escape: h->pressKey(*form_, forms::Key::Escape); return true;
    default: return false;
  }
}

bool FormView::eventFilter(QObject* watched, QEvent* e) {
  Control* c = controlOf(watched);
  if (!c || !attached_) return QWidget::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::KeyPress: return routeKey(c, static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease: {
      // A button's own click on a released space bar is the run's to give.
      const auto* k = static_cast<QKeyEvent*>(e);
      return k->key() == Qt::Key_Space && (c->kind() == Kind::CommandButton || c->kind() == Kind::CheckBox);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A check box changes only as the run says.
      return c->kind() == Kind::CheckBox && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
    case QEvent::MouseButtonRelease: {
      const auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::LeftButton) return false;
      auto* w = qobject_cast<QWidget*>(watched);
      const bool inside = w && w->rect().contains(m->position().toPoint());
      if (c->kind() == Kind::CheckBox) {
        if (inside && liveHost()) liveHost()->click(*c);
        return true;
      }
      if (c->kind() == Kind::TextBox && inside && liveHost()) liveHost()->click(*c);
      return false;
    }
    case QEvent::FocusIn: {
      // A press gives the focus even when no click follows (let go off the
      // control, or a combo's list opening): the run's focus follows it.
      const auto* f = static_cast<QFocusEvent*>(e);
      if (f->reason() == Qt::MouseFocusReason && liveHost()) liveHost()->focus(*c);
      return false;
    }
    default: return false;
  }
}

}  // namespace desktop
