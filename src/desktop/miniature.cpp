// Miniatures of windows for the posters: the window opened in a scratch run
// of its own, on virtual time, with no services, and painted once.
#include "desktop/miniature.h"

#include <QDir>
#include <memory>
#include <utility>

#include "all_pictures.h"
#include "all_windows.h"
#include "desktop/form_view.h"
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

QImage takeMiniature(const forms::Registry& registry, const std::string& window, const std::string& via) {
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
  forms::Form* f = run.instance(window);
  if (!f || !f->isLoaded()) return {};
  auto view = std::make_unique<FormView>(*f, nullptr);
  view->setAttribute(Qt::WA_DontShowOnScreen);
  view->rebuild();
  return view->renderClient();
}

}  // namespace

QImage windowMiniature(const std::string& window, const std::string& via) {
  PictureRenderer& renderer = PictureRenderer::current();
  if (const auto it = renderer.windowShots().find({window, via}); it != renderer.windowShots().end())
    return it->second;
  const forms::Registry& registry = everyWindow();
  if (!registry.contains(window)) return {};
  // A miniature holds no miniatures of its own: its window has no host to
  // take them, and those kept are not shown in the pictures rendered while
  // it is taken.
  renderer.showWindowShots(false);
  QImage shot;
  try {
    shot = takeMiniature(registry, window, via);
  } catch (const std::exception&) {
    shot = QImage();
  }
  renderer.showWindowShots(true);
  renderer.keepWindowShot(window, via, shot);
  return shot;
}

void takeWindowShotsFor(const std::vector<RenderRequest>& requests) {
  for (const RenderRequest& r : requests)
    if (const pictures::Picture* pic = pictures::catalogue().find(r.id))
      for (const auto& [window, via] : windowsShownBy(*pic)) (void)windowMiniature(window, via);
}

}  // namespace desktop
