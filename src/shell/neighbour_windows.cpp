// The windows of the other subsystems that the shell opens, reduced to what
// the shell relies on: caption, load handler and the ways back. Each gives
// way to its full window as that subsystem lands.

#include <functional>
#include <string>
#include <vector>

#include "common/handover.h"
#include "common/modulo1.h"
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

// The stock grid's caption for each data set.
std::string portfolioCaption(std::int16_t mode) {
  switch (mode) {
    case 1: return "ITALIA MIB30";
    case 2: return "BORSA Valori";
    case 3: return "Personale 2";
    case 4: return "Personale 3";
    case 5: return "Personale 4";
    default: return "BORSA VALORI";
  }
}

std::vector<std::pair<Neighbour, std::function<void(forms::Form&)>>> neighbours() {
  constexpr forms::Colour face = forms::sys::ButtonFace;
  return {
      {{"Form39", "BORSA VALORI", 12000, 9000, face,
        {{"Command6", "Torna al menu", "Form61", Back::ReplaceUnloadingFirst}}},
       [](forms::Form& f) { f.setCaption(portfolioCaption(common::modulo1(f.run()).PortfolioMode)); }},
      {{"Form48", "VAZOV", 14145, 8205, 0x00404000,
        {{"Command2", "Torna al menu iniziale", "Form61", Back::ReplaceUnloadingFirst}}}, {}},
      {{"Form51", "Form51", 14010, 5730, 0x00000000, {{"Command1", "Nascondi Istruzioni", "", Back::Close}}}, {}},
      {{"Form54", "Sudoku", 12000, 8400, face, {{"Command11", "Menu ", "Form11", Back::ReplaceUnloadingFirst}}}, {}},
      {{"Form58", "\"CARPE DIEM\"", 12000, 9000, face,
        {{"Command3", "Torna al menu iniziale", "Form61", Back::ReplaceUnloadingFirst}}}, {}},
      {{"Form70", "Gioco della zidovorez di Tarmisa", 14000, 10900, face,
        {{"Command19", "Pagina iniziale", "Form61", Back::Replace}}}, {}},
  };
}

}  // namespace

void registerNeighbourWindows(forms::Registry& registry) {
  for (auto& [spec, load] : neighbours()) {
    if (registry.contains(spec.name)) continue;  // the full window has landed
    registry.add(spec.name, [spec, load](forms::Run& run) {
      return std::make_unique<NeighbourWindow>(run, spec, load);
    });
  }
}

}  // namespace shell
