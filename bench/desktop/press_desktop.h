#pragma once
// A benchmark of one button in the desktop host: each iteration is the
// press, the host's mirroring and the repaint of what the user watches grow
// (or, with no bar, of what the press shows).

#include <benchmark/benchmark.h>

#include "../full_budget.h"
#include "desktop/form_view.h"
#include "desktop/surface.h"
#include "desktop_harness.h"

namespace bench {

inline void pressOnTheDesktop(benchmark::State& state, const FullBudget& b, PressDone done, const char* failure) {
  Desktop d{program()};
  d.host->start();
  d.host->open(b.window);
  forms::Form& f = d.run->form(b.window);
  desktop::FormView* view = d.host->view(b.window);
  waitExposed(view);
  for (const Typed& t : b.typed) d.host->typeText(controlOf(f, t.box), t.text);
  forms::Control& button = f.control(b.button);
  const forms::Control& watched = controlOf(f, b.watched);
  for (auto _ : state) {
    d.host->click(button);
    repaintUnder(view->surface(), watched);
  }
  if (!done(f, b)) state.SkipWithError(failure);
}

}  // namespace bench
