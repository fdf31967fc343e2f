#pragma once
// The few fixed ways one window hands over to another.

#include <string_view>

#include "forms/form.h"
#include "forms/run.h"

namespace common {

// Show next, then hide self: self keeps its state and running timers.
inline void openAndHide(forms::Form& self, std::string_view next) {
  self.run().form(next).Show();
  self.Hide();
}

// Load next, unload self, show next: next's load runs before self goes.
inline void replace(forms::Form& self, std::string_view next) {
  forms::Form& n = self.run().form(next);
  n.Load();
  self.Unload();
  n.Show();
}

// Unload self, then show next.
inline void replaceUnloadingFirst(forms::Form& self, std::string_view next) {
  self.Unload();
  self.run().form(next).Show();
}

// Show a child over a parent that stays visible and usable.
inline void openOver(forms::Form& self, std::string_view child) { self.run().form(child).Show(); }

// Unload self and show it again: design values and load handler afresh.
inline void restart(forms::Form& self) {
  self.Unload();
  self.Show();
}

}  // namespace common
