#pragma once
// A run with its desktop host, on the steady clock, with a beep counter and
// no web opener; and the pixels of a window as the host paints it.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <memory>
#include <string>

#include "all_windows.h"
#include "desktop/form_view.h"
#include "desktop/host.h"
#include "forms/run.h"
#include "test_windows.h"

namespace desktop_tests {

struct CountingBeeper final : forms::Beeper {
  int beeps = 0;
  void beep() override { ++beeps; }
};

struct HostFixture {
  forms::Registry registry;
  forms::SteadyClock clock;
  CountingBeeper beeper;
  std::unique_ptr<forms::Run> run;
  std::unique_ptr<desktop::Host> host;
  bool ended = false;
  std::filesystem::path dataDir;  // drive C, when a test reads files there

  // Every window of the program.
  void program() { girolandia::registerAllWindows(registry); }
  void window(const std::string& name, testing_windows::LambdaForm::DesignFn design,
              testing_windows::LambdaForm::LoadFn load = {}) {
    registry.add(name, [name, design, load](forms::Run& r) {
      return std::make_unique<testing_windows::LambdaForm>(r, name, design, load);
    });
  }
  desktop::Host& make() {
    forms::RunServices s;
    s.clock = &clock;
    s.beeper = &beeper;
    s.dataDir = dataDir;
    run = std::make_unique<forms::Run>(registry, std::move(s));
    host = std::make_unique<desktop::Host>(*run);
    host->onEnded([this] { ended = true; });
    return *host;
  }
  ~HostFixture() {
    host.reset();
    run.reset();
  }

  forms::Form& form(const std::string& name) { return run->form(name); }
  desktop::FormView& view(const std::string& name) { return *host->view(name); }
  QWidget* widget(const std::string& window, const std::string& control) {
    return host->view(window)->widgetOf(form(window).control(control));
  }
  // The centre of a control, in its window's client pixels.
  QPoint centreOf(const std::string& window, const std::string& control, std::optional<int> index = {}) {
    forms::Control& c = index ? form(window).control(control, *index) : form(window).control(control);
    const forms::Rect r = c.absoluteRect();
    return QPoint(static_cast<int>(r.centreX() / 15), static_cast<int>(r.centreY() / 15));
  }
};

inline QColor pixel(const QImage& img, QPoint p) { return QColor(img.pixel(p)); }

// Two paintings of a window, pixel for pixel.
inline void expectSamePixels(const QImage& a, const QImage& b) {
  ASSERT_EQ(a.size(), b.size());
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << "at " << x << "," << y;
}

}  // namespace desktop_tests
