/*
 * Turns a table row into a window: registerInstructionWindow stores a factory under the design's
 * name, the factory builds an InstructionWindow, and design() lays out the controls from the
 * window's own copy of the row.
 */
#include "common/instruction_window.h"

#include <memory>

#include "forms/run.h"

namespace common {

// The base is initialised before spec_, so design.name is read before the move empties the
// parameter.
InstructionWindow::InstructionWindow(forms::Run& run, InstructionWindowDesign design)
    : Form(run, design.name), spec_(std::move(design)) {}

void InstructionWindow::design(forms::Design& d) {
  d.caption(spec_.caption).client(spec_.clientWidth, spec_.clientHeight).back(spec_.back)
      .position(spec_.left, spec_.top);
  if (spec_.pictureAsBackground) {
    if (!spec_.picture.empty()) d.picture(spec_.picture);
  } else {
    auto& pic = d.add(spec_.pictureControl, spec_.pictureControl == forms::Kind::Image ? "Image1" : "Picture1")
                    .rect(spec_.pictureLeft, spec_.pictureTop, spec_.pictureWidth, spec_.pictureHeight)
                    .picture(spec_.picture)
                    .noTabStop();
    if (spec_.pictureControl == forms::Kind::Image) pic.stretch(spec_.stretchPicture);
    // This overrides the noTabStop above and takes tab 0, which is why the close button moves to
    // 1.
    if (spec_.pictureControl == forms::Kind::PictureBox && spec_.pictureTakesFocus) pic.tabStop().tab(0);
  }
  d.button("Command1").rect(spec_.buttonLeft, spec_.buttonTop, spec_.buttonWidth, spec_.buttonHeight)
      .caption(spec_.buttonCaption).font(spec_.buttonFont).tab(spec_.pictureTakesFocus ? 1 : 0)
      .onClickDo([this] { Unload(); });
  for (const InstructionButton& b : spec_.extraButtons) {
    // The handler keeps a reference into spec_.extraButtons, so that vector must not change once
    // the controls are designed.
    d.button(b.name).rect(b.left, b.top, b.width, b.height).caption(b.caption).font(b.font).tab(b.tabIndex)
        .onClickDo([this, &b] {
          if (b.onClick) b.onClick(*this);
        });
  }
}

void registerInstructionWindow(forms::Registry& registry, const InstructionWindowDesign& design) {
  // Capturing design by value frees the factory from the lifetime of the caller's row.
  registry.add(design.name, [design](forms::Run& run) { return std::make_unique<InstructionWindow>(run, design); });
}

}  // namespace common
