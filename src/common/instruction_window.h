#pragma once
// An instruction window: one picture of text and one button that closes it.
// Its parent shows it modeless and stays usable; showing it again brings the
// one copy to the front; it lives on when its parent hides, unloads or
// restarts. It has no load handler and keeps nothing.

#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/registry.h"

namespace common {

// A further button beside "Nascondi istruzioni" (VAZOV's Form49 has two).
struct InstructionButton {
  std::string name;  // "Command2"
  std::string caption;
  double left = 0, top = 0, width = 0, height = 0;
  forms::Font font = forms::font("MS Sans Serif", 13.5);
  int tabIndex = 0;
  std::function<void(forms::Form& window)> onClick;
};

// A window's design: a subsystem keeps a table of these, each row stating
// only what differs from the defaults below.
struct InstructionWindowDesign {
  std::string name;     // "Form42"
  std::string caption;  // "Istruzioni VIDIDA DI ZAZORID"
  double clientWidth = 0, clientHeight = 0;
  forms::Colour back = 0x00000000;
  double left = 0, top = 0;  // where the design places the client area
  std::string picture;       // catalogue id; empty: none
  // The picture as the window's own background, drawn unscaled from the top
  // left corner; otherwise held by an image control (Image1) or a picture
  // box (Picture1) at pictureLeft..., which is there even with no picture.
  bool pictureAsBackground = true;
  double pictureLeft = 120, pictureTop = 120, pictureWidth = 0, pictureHeight = 0;
  forms::Kind pictureControl = forms::Kind::Image;  // or PictureBox
  // The picture box comes first in the tab order and holds the focus when
  // the window opens, so Enter does not close the window at once.
  bool pictureTakesFocus = false;
  bool stretchPicture = false;
  std::string buttonCaption = "Nascondi istruzioni";
  double buttonLeft = 0, buttonTop = 0, buttonWidth = 4815, buttonHeight = 495;
  forms::Font buttonFont = forms::font("MS Sans Serif", 13.5);
  std::vector<InstructionButton> extraButtons;
};

class InstructionWindow : public forms::Form {
 public:
  InstructionWindow(forms::Run& run, InstructionWindowDesign design);
  const InstructionWindowDesign& spec() const { return spec_; }

 protected:
  void design(forms::Design& d) override;

 private:
  InstructionWindowDesign spec_;
};

void registerInstructionWindow(forms::Registry& registry, const InstructionWindowDesign& design);

}  // namespace common
