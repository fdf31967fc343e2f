// Miniatures of windows for the posters: the window opened in a scratch run
// of its own, on virtual time, with no services, and painted once.

#include <QDir>
#include <map>
#include <utility>
#include <memory>

#include "all_windows.h"
#include "desktop/form_view.h"
#include "desktop/picture_painter.h"
#include "forms/run.h"

namespace desktop {

namespace {

const forms::Registry& everyWindow() {
  static const forms::Registry all = [] {
    forms::Registry r;
    girolandia::registerAllWindows(r);
    return r;
  }();
  return all;
}

}  // namespace

QImage windowMiniature(const std::string& window, const std::string& via) {
  static std::map<std::pair<std::string, std::string>, QImage> shots;
  // A miniature holds no miniatures of its own: a window whose pictures
  // show itself would never end.
  static bool taking = false;
  if (taking) return {};
  const auto key = std::make_pair(window, via);
  if (const auto it = shots.find(key); it != shots.end()) return it->second;
  const forms::Registry& registry = everyWindow();
  if (!registry.contains(window)) return {};
  taking = true;
  QImage shot;
  try {
    forms::VirtualClock clock;
    forms::RunServices services;
    services.clock = &clock;
    // A folder that is not there: the window shows its design, not the
    // user's data.
    services.dataDir = QDir::temp().filePath(QStringLiteral("girolandia-miniature-none")).toStdString();
    forms::Run run(registry, std::move(services));
    if (const auto dot = via.find('.'); dot != std::string::npos && registry.contains(via.substr(0, dot))) {
      run.showDirect(via.substr(0, dot));
      run.click(run.form(via.substr(0, dot)).control(via.substr(dot + 1)));
    } else {
      run.showDirect(window);
    }
    if (forms::Form* f = run.instance(window); f && f->isLoaded()) {
      auto view = std::make_unique<FormView>(*f, nullptr);
      view->setAttribute(Qt::WA_DontShowOnScreen);
      view->rebuild();
      shot = view->renderClient();
    }
  } catch (const std::exception&) {
    shot = QImage();
  }
  taking = false;
  shots.emplace(key, shot);
  return shot;
}

}  // namespace desktop
