#pragma once
// Every control of every window's design, as the window is made at load,
// named as a scenario names it ("Form82.Label9(0)").

#include <string>
#include <vector>

#include "all_windows.h"
#include "forms/clock.h"
#include "forms/run.h"

namespace desktop_tests {

// fn(where, control, all controls of its window) for each control.
template <class Fn>
void forEachDesignControl(Fn&& fn) {
  forms::Registry registry;
  girolandia::registerAllWindows(registry);
  for (const auto& name : registry.names()) {
    forms::VirtualClock clock;
    forms::RunServices s;
    s.clock = &clock;
    s.dataDir = ::testing::TempDir();
    forms::Run run(registry, std::move(s));
    const auto& specs = run.form(name).design().controls();
    for (const auto& c : specs) {
      const std::string element = c.index ? "(" + std::to_string(*c.index) + ")" : "";
      fn(name + "." + c.name + element, c, specs);
    }
  }
}

}  // namespace desktop_tests
