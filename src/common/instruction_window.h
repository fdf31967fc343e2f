#pragma once
// An instruction window: one picture of text and one button that closes it.
// Its parent shows it modeless and stays usable; showing it again brings the
// one copy to the front; it lives on when its parent hides, unloads or
// restarts. It has no load handler and keeps nothing.

#include <string>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/registry.h"

namespace common {

struct InstructionWindowDesign {
  std::string name;     // "Form42"
  std::string caption;  // "Istruzioni VIDIDA DI ZAZORID"
  double clientWidth = 0, clientHeight = 0;
  forms::Colour back = 0x00000000;
  double left = 0, top = 0;  // where the design places the client area
  std::string picture;       // catalogue id; empty: none
  // The picture as the window's own background, drawn unscaled from the top
  // left corner; otherwise held by an image control at pictureBox.
  bool pictureAsBackground = true;
  double pictureLeft = 120, pictureTop = 120, pictureWidth = 0, pictureHeight = 0;
  forms::Kind pictureControl = forms::Kind::Image;  // or PictureBox
  bool stretchPicture = false;
  std::string buttonCaption = "Nascondi istruzioni";
  double buttonLeft = 0, buttonTop = 0, buttonWidth = 4815, buttonHeight = 495;
  forms::Font buttonFont = forms::font("MS Sans Serif", 13.5);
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
