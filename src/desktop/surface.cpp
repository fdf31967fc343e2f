// The surfaces' painting, and the mouse, drag and wheel input they take or hand on to a box's editor.
#include "desktop/surface.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <vector>

#include "desktop/control_paint.h"
#include "desktop/cursors.h"
#include "desktop/form_view.h"
#include "desktop/picture_renderer.h"
#include "forms/form.h"

namespace desktop {

using forms::Control;
using forms::Kind;

Surface::Surface(FormView& view, const Control* container, QWidget* parent)
    : QWidget(parent), view_(view), container_(container), generation_(view.generation()) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setAcceptDrops(true);  // only to give a box still painted here its editor under a drag
}

bool Surface::current() const { return view_.attached() && view_.generation() == generation_; }

QPoint Surface::clientPoint(const QMouseEvent* e) const {
  return mapTo(&view_, e->position().toPoint());
}

void Surface::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect dirty = e->rect();
  if (!current()) {
    p.fillRect(dirty, Qt::black);
    return;
  }
  const double dpr = devicePixelRatioF();
  const forms::Form& form = view_.form();
  const std::vector<Control*>* children = &form.topLevel();
  if (!container_) {
    paintWindowGround(p, form.backColor(), form.picture(), rect(), dirty, dpr);
  } else {
    if (container_->kind() == Kind::Frame) paintFrameFace(p, *container_, rect());
    else paintPictureBoxFace(p, *container_, rect(), dpr, view_.pictureFileOf(*container_));
    children = &container_->children();
  }
  for (const Control* c : *children) {
    if (!forms::isGraphical(c->kind()) || !c->visible()) continue;
    const QRect r = surfaceRect(*c);
    if (!r.intersects(dirty)) continue;
    paintGraphical(p, *c, r, dpr, c->kind() == Kind::Image ? view_.pictureFileOf(*c) : nullptr);
  }
  // Boxes without their editor yet stand above every graphical control.
  for (const Control* c : *children) {
    if (!c->visible() || !view_.idle(*c)) continue;
    const QRect r = surfaceRect(*c);
    if (r.intersects(dirty)) view_.paintIdle(p, *c, r);
  }
  // A frame is up: the pictures of the windows behind follow.
  if (!container_) PictureRenderer::current().releaseHeldSoon();
}

bool Surface::forward(QMouseEvent* e) {
  if (!editor_) return false;
  QMouseEvent moved(e->type(), editor_->mapFrom(this, e->position()), e->scenePosition(), e->globalPosition(),
                    e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
  QCoreApplication::sendEvent(editor_, &moved);
  return true;
}

QWidget* Surface::editorAt(QPoint at, bool onlyCombo) {
  Control* c = view_.hitAt(mapTo(&view_, at));
  if (!c || !c->usable() || !view_.idle(*c) || (onlyCombo && c->kind() != Kind::ComboBox)) return nullptr;
  return view_.widgetOf(*c);
}

// The widget of an editor that a mouse event at the point reaches: a
// combo's own field where it has one.
QWidget* Surface::targetIn(QWidget* editor, QPoint at) const {
  QWidget* inner = editor->childAt(editor->mapFrom(this, at));
  return inner ? inner : editor;
}

void Surface::mousePressEvent(QMouseEvent* e) {
  if (!current()) return;
  // A press of any button on a box still painted here is its editor's, as
  // if it had been there: it takes the focus, then the press places the
  // cursor; what follows of the press goes to the editor as well.
  if (QWidget* editor = editorAt(e->position().toPoint())) {
    editor_ = targetIn(editor, e->position().toPoint());
    editor->setFocus(Qt::MouseFocusReason);
    forward(e);
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  pressed_ = view_.hitAt(clientPoint(e));
  pressing_ = true;
}

void Surface::contextMenuEvent(QContextMenuEvent* e) {
  if (!editor_) {
    e->ignore();
    return;
  }
  QContextMenuEvent moved(e->reason(), editor_->mapFrom(this, e->pos()), e->globalPos(), e->modifiers());
  QCoreApplication::sendEvent(editor_, &moved);
}

// Text dragged over a box still painted here finds its editor there from
// the next move on.
void Surface::dragEnterEvent(QDragEnterEvent* e) {
  if (current()) (void)editorAt(e->position().toPoint());
  e->ignore();
}

void Surface::dragMoveEvent(QDragMoveEvent* e) {
  if (current()) (void)editorAt(e->position().toPoint());
  e->ignore();
}

// The wheel over a combo still painted here turns its list, as over its
// widget: the widget takes the focus, then the turn.
void Surface::wheelEvent(QWheelEvent* e) {
  QWidget* editor = current() ? editorAt(e->position().toPoint(), true) : nullptr;
  if (!editor) {
    e->ignore();
    return;
  }
  editor->setFocus(Qt::MouseFocusReason);
  QWheelEvent moved(editor->mapFrom(this, e->position()), e->globalPosition(), e->pixelDelta(), e->angleDelta(),
                    e->buttons(), e->modifiers(), e->phase(), e->inverted(), e->source(), e->pointingDevice());
  QCoreApplication::sendEvent(editor, &moved);
}

// Every press counts: a quick second click is a second Click.
void Surface::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void Surface::mouseReleaseEvent(QMouseEvent* e) {
  if (forward(e)) {
    if (e->buttons() == Qt::NoButton) editor_ = nullptr;
    return;
  }
  if (e->button() != Qt::LeftButton || !pressing_) return;
  pressing_ = false;
  if (!current()) return;
  const QPoint at = clientPoint(e);
  if (!rect().contains(e->position().toPoint()) || view_.hitAt(at) != pressed_) return;
  view_.clickAtPixel(at);
}

void Surface::mouseMoveEvent(QMouseEvent* e) {
  if (!current() || (e->buttons() != Qt::NoButton && forward(e))) return;
  const Control* c = view_.hitAt(clientPoint(e));
  // A combo under the mouse shows it, as its widget does: it gets its
  // widget, which takes the mouse from here on. The widget is made once this
  // move is over: made during it, the desktop would still take the surface
  // for what the pointer was last over, and the widget, entered as it is
  // shown, would never be told that the pointer left it.
  if (c && c->kind() == Kind::ComboBox && c->visible() && view_.idle(*c) && e->buttons() == Qt::NoButton) {
    const QPoint at = clientPoint(e);
    QMetaObject::invokeMethod(
        this,
        [this, c, at] {
          // Still this window, and still that combo there, without its widget.
          if (current() && view_.hitAt(at) == c && view_.idle(*c)) (void)view_.widgetOf(*c);
        },
        Qt::QueuedConnection);
    return;
  }
  const forms::Pointer pointer = c ? c->mousePointer() : forms::Pointer::Default;
  if (pointer == pointer_) return;
  pointer_ = pointer;
  if (pointer == forms::Pointer::Default) unsetCursor();
  else setCursor(cursorFor(pointer));
}

}  // namespace desktop
