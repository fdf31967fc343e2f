// Every window of the program opens headless with its design values, and
// every picture a design names exists in the catalogue.
#include <gtest/gtest.h>

#include <set>

#include "forms/clock.h"
#include "forms/run.h"
#include "pictures/catalogue.h"
#include "windows.h"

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
