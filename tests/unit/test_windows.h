#pragma once
// Small windows built from a lambda, for testing the run time's rules.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/run.h"

namespace testing_windows {

class LambdaForm final : public forms::Form {
 public:
  using DesignFn = std::function<void(LambdaForm&, forms::Design&)>;
  using LoadFn = std::function<void(LambdaForm&)>;
  LambdaForm(forms::Run& run, std::string name, DesignFn design, LoadFn load)
      : Form(run, std::move(name)), design_(std::move(design)), load_(std::move(load)) {}
  int loads = 0;

 protected:
  void design(forms::Design& d) override {
    if (design_) design_(*this, d);
  }
  void onLoad() override {
    ++loads;
    if (load_) load_(*this);
  }

 private:
  DesignFn design_;
  LoadFn load_;
};

struct Harness {
  forms::Registry registry;
  forms::VirtualClock clock;
  std::unique_ptr<forms::Run> run;

  void window(const std::string& name, LambdaForm::DesignFn design = {}, LambdaForm::LoadFn load = {}) {
    registry.add(name, [name, design, load](forms::Run& r) {
      return std::make_unique<LambdaForm>(r, name, design, load);
    });
  }
  // A run that has not started: windows open only as the test shows them.
  forms::Run& make() {
    forms::RunServices s;
    s.clock = &clock;
    run = std::make_unique<forms::Run>(registry, std::move(s));
    return *run;
  }
  forms::Run& start(const std::string& startup = "Form1") {
    make();
    run->start(startup);
    return *run;
  }
  LambdaForm& form(const std::string& name) { return static_cast<LambdaForm&>(run->form(name)); }
  // Runs code as one handler would.
  void handler(const std::function<void()>& fn) { run->turn(fn); }
};

}  // namespace testing_windows
