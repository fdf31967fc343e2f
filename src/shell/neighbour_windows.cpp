// The windows of the other subsystems that the shell opens, reduced to what
// the shell relies on: caption, load handler and the ways back. Each gives
// way to its full window as that subsystem lands.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/handover.h"
#include "forms/form.h"
#include "forms/run.h"
#include "shell/shell_windows.h"

namespace shell {

namespace {

enum class Back { Replace, ReplaceUnloadingFirst, Close };

struct WayBack {
  const char* button;
  const char* caption;
  const char* to;
  Back how;
};

struct Neighbour {
  const char* name;
  const char* caption;
  double width, height;
  forms::Colour back;
  std::vector<WayBack> ways;
};

class NeighbourWindow : public forms::Form {
 public:
  NeighbourWindow(forms::Run& run, Neighbour spec, std::function<void(forms::Form&)> load = {})
      : Form(run, spec.name), spec_(std::move(spec)), load_(std::move(load)) {}

 protected:
  void design(forms::Design& d) override {
    d.caption(spec_.caption).client(spec_.width, spec_.height).back(spec_.back);
    double top = spec_.height - 615 - 240;
    for (const WayBack& w : spec_.ways) {
      d.button(w.button).rect(240, top, 3255, 495).caption(w.caption).font("Arial", 9.75, true)
          .onClickDo([this, w] { leave(w); });
      top -= 615;
    }
  }
  void onLoad() override {
    if (load_) load_(*this);
  }

 private:
  void leave(const WayBack& w) {
    switch (w.how) {
      case Back::Replace: common::replace(*this, w.to); break;
      case Back::ReplaceUnloadingFirst: common::replaceUnloadingFirst(*this, w.to); break;
      case Back::Close: Unload(); break;
    }
  }

  Neighbour spec_;
  std::function<void(forms::Form&)> load_;
};

std::vector<std::pair<Neighbour, std::function<void(forms::Form&)>>> neighbours() {
  constexpr forms::Colour face = forms::sys::ButtonFace;
  return {
  };
}

}  // namespace

void registerNeighbourWindows(forms::Registry& registry) {
  for (auto& [spec, load] : neighbours()) {
    // A full window that has landed takes its stand-in's row with it.
    if (registry.contains(spec.name))
      throw std::logic_error(std::string(spec.name) + " is registered: delete its stand-in");
    registry.add(spec.name, [spec, load](forms::Run& run) {
      return std::make_unique<NeighbourWindow>(run, spec, load);
    });
  }
}

}  // namespace shell
