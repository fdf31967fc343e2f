// Every window of the program opens headless with its design values, and
// every picture a design names exists in the catalogue.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "modulo1.h"

#include "all_pictures.h"
#include "all_windows.h"
#include "forms/clock.h"
#include "forms/run.h"

namespace {

const forms::Registry& allWindows() {
  static forms::Registry registry = [] {
    forms::Registry r;
    girolandia::registerAllWindows(r);
    return r;
  }();
  return registry;
}

// Services for a fresh run: virtual time, drive c: in a scratch folder.
forms::RunServices scratch(forms::VirtualClock& clock) {
  forms::RunServices s;
  s.clock = &clock;
  s.dataDir = ::testing::TempDir();
  return s;
}

}  // namespace

TEST(AllWindows, EachOpensDirectlyAndShowsInFront) {
  for (const auto& name : allWindows().names()) {
    forms::VirtualClock clock;
    forms::Run run(allWindows(), scratch(clock));
    ASSERT_NO_THROW(run.showDirect(name)) << name;
    forms::Form& f = run.form(name);
    if (run.ended()) continue;  // a window may hand over at once
    // or hand over to another that must come first (the board to its generator)
    if (!f.isLoaded() && run.active() && run.active() != &f) continue;
    EXPECT_TRUE(f.isLoaded()) << name;
    EXPECT_GT(f.clientWidth(), 0) << name;
    EXPECT_GT(f.clientHeight(), 0) << name;
  }
}

TEST(AllWindows, EveryPictureTheyNameIsInTheCatalogue) {
  std::set<std::string> missing;
  for (const auto& name : allWindows().names()) {
    forms::VirtualClock clock;
    forms::Run run(allWindows(), scratch(clock));
    forms::Form& f = run.form(name);
    const auto& d = f.design();
    if (!d.formSpec().picture.empty() && !pictures::catalogue().find(d.formSpec().picture))
      missing.insert(name + ": " + d.formSpec().picture);
    for (const auto& c : d.controls())
      if (!c.props.picture.empty() && !pictures::catalogue().find(c.props.picture))
        missing.insert(name + "." + c.name + ": " + c.props.picture);
  }
  for (const auto& m : missing) ADD_FAILURE() << "no picture " << m;
}

// Every handler of every window, each in a fresh run: the control is clicked,
// typed into or ticked as its design binds it, then time passes. A hand-over
// to a window that does not exist, or a control name built at run time that
// the design lacks, fails here rather than when a user presses it.
TEST(AllWindows, EveryHandlerRunsToItsEndFromAFreshStart) {
  int fired = 0;
  for (const auto& name : allWindows().names()) {
    forms::VirtualClock designClock;
    forms::Run designRun(allWindows(), scratch(designClock));
    const auto& specs = designRun.form(name).design().controls();
    const auto fire = [&](const std::string& what, const std::function<void(forms::Run&)>& action) {
      forms::VirtualClock clock;
      forms::Run run(allWindows(), scratch(clock));
      try {
        run.showDirect(name);
        action(run);
        ++fired;
        run.elapse(30000);
      } catch (const std::exception& e) {
        ADD_FAILURE() << name << "." << what << ": " << e.what();
      }
    };
    fire("Form_Click", [&](forms::Run& run) { run.turn([&] { run.form(name).raiseClick(); }); });
    for (const auto& spec : specs) {
      const std::string control = spec.name + (spec.index ? "(" + std::to_string(*spec.index) + ")" : "");
      const auto on = [&](forms::Run& run) -> forms::Control* { return run.form(name).find(spec.name, spec.index); };
      if (spec.onClick)
        fire(control + "_Click", [&](forms::Run& run) {
          if (forms::Control* c = on(run)) run.turn([c] { c->raiseClick(); });
        });
      if (spec.onChange)
        fire(control + "_Change", [&](forms::Run& run) {
          forms::Control* c = on(run);
          if (!c) return;
          if (c->kind() == forms::Kind::TextBox || c->kind() == forms::Kind::ComboBox) run.typeText(*c, "1");
          else run.turn([c] { c->raiseChange(); });
        });
      if (spec.onTimer)
        fire(control + "_Timer", [&](forms::Run& run) {
          if (forms::Control* c = on(run)) run.turn([c] { c->raiseTimer(); });
        });
    }
  }
  EXPECT_GT(fired, 500);  // the handlers of the windows already built, at least
}

TEST(AllWindows, ProgramWideVariablesHaveOneNameEach) {
  EXPECT_NO_THROW((void)girolandia::Modulo1{}.table());
}
