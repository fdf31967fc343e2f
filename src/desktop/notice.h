#pragma once
// A warning in a box of its own, in front of the window it speaks about,
// holding nothing up: the windows behind it go on answering.

#include <QMessageBox>
#include <QPointer>
#include <QString>

class QWidget;

namespace desktop {

class Notice {
 public:
  Notice() = default;
  ~Notice();
  Notice(const Notice&) = delete;
  Notice& operator=(const Notice&) = delete;

  // Shows text over the window `over` (none: over no window in particular).
  // Still open from before, the box takes the new text and comes to the
  // front: a failure told again is one box, not a pile of them.
  void show(const QString& text, QWidget* over);
  // The box while it is open.
  QMessageBox* box() const { return box_.data(); }

 private:
  QPointer<QMessageBox> box_;
};

}  // namespace desktop
