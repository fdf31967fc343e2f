#pragma once
// The classic desktop's mouse pointers that Qt's own shapes do not match.

#include <QCursor>

#include "forms/control.h"

namespace desktop {

// The up-arrow pointer of the picture buttons is drawn here, the same on
// every theme.
QCursor cursorFor(forms::Pointer pointer);

}  // namespace desktop
