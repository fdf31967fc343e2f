#pragma once
// A picture button: an image stretched to its box, with the up-arrow pointer;
// its Click is its only event.

#include "forms/design.h"

namespace common {

inline forms::ControlSpec& pictureButton(forms::ControlSpec& image) {
  return image.stretch().upArrow();
}

}  // namespace common
