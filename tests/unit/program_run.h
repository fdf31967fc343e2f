#pragma once
// The whole program's windows on virtual time, for tests that drive one
// window as a user would: clicks reach what the hit test finds.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "all_windows.h"
#include "forms/run.h"
#include "modulo1.h"

namespace testing_program {

struct ProgramRun {
  forms::Registry registry;
  forms::VirtualClock clock;
  std::unique_ptr<forms::Run> run;

  // dataDir: the folder that stands for drive C; none unless told.
  explicit ProgramRun(std::filesystem::path dataDir = {}) {
    girolandia::registerAllWindows(registry);
    forms::RunServices s;
    s.clock = &clock;
    s.dataDir = std::move(dataDir);
    run = std::make_unique<forms::Run>(registry, std::move(s));
  }

  forms::Form& open(const std::string& name) {
    run->showDirect(name);
    return run->form(name);
  }
  forms::Form& form(const std::string& name) { return run->form(name); }
  girolandia::Modulo1& vars() { return girolandia::modulo1(*run); }
  void click(const std::string& window, const std::string& control) { run->click(form(window).control(control)); }
  void click(const std::string& window, const std::string& control, int index) {
    run->click(form(window).control(control, index));
  }
  void type(const std::string& window, const std::string& box, int index, const std::string& text) {
    run->typeText(form(window).control(box, index), text);
  }
  void type(const std::string& window, const std::string& box, const std::string& text) {
    run->typeText(form(window).control(box), text);
  }
  // The generator's next draws.
  void force(const std::vector<float>& values) { run->random().force(values); }
};

}  // namespace testing_program
