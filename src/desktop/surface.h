#pragma once
// The painted face of a window or of a frame or picture box: its ground,
// then its graphical controls in stacking order. Clicks on it go through
// the run's hit test.

#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "forms/control.h"

namespace desktop {

class FormView;

class Surface final : public QWidget {
 public:
  // container: the frame or picture box; null for the window's client area.
  Surface(FormView& view, const forms::Control* container, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  bool current() const;
  QPoint clientPoint(const QMouseEvent* e) const;
  // Hands a mouse event on to the editor a press here gave a box.
  bool forward(QMouseEvent* e);
  // The editor of a usable box still painted here under the point, made now;
  // of a combo only, if so asked.
  QWidget* editorAt(QPoint at, bool onlyCombo = false);
  QWidget* targetIn(QWidget* editor, QPoint at) const;

  FormView& view_;
  const forms::Control* container_;
  std::uint64_t generation_;
  // The control a press landed on; a release on the same one is a click.
  const forms::Control* pressed_ = nullptr;
  bool pressing_ = false;
  QPointer<QWidget> editor_;
  forms::Pointer pointer_ = forms::Pointer::Default;
};

}  // namespace desktop
