// The notice box shown in front of a window.
#include "desktop/notice.h"

#include <QWidget>
#include <QWindow>

namespace desktop {

Notice::~Notice() { delete box_.data(); }

void Notice::show(const QString& text, QWidget* over) {
  if (!box_) {
    box_ = new QMessageBox(QMessageBox::Warning, QStringLiteral("Girolandia"), text, QMessageBox::Ok);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    box_->setWindowModality(Qt::NonModal);
  } else {
    box_->setText(text);
  }
  // Transient for that window, the window manager keeps the box in front
  // of it. It is not the box's parent: a window unloaded takes no notice
  // away with it.
  if (over && over->window()->windowHandle()) {
    box_->winId();
    if (QWindow* w = box_->windowHandle()) w->setTransientParent(over->window()->windowHandle());
  }
  box_->show();
  box_->raise();
  box_->activateWindow();
}

}  // namespace desktop
