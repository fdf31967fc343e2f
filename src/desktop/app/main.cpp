// girolandia: the program on the desktop. Starts the championship page in
// front of the symbol hunt; with --open a window of choice over them.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "desktop/beeper.h"
#include "desktop/form_view.h"
#include "desktop/host.h"
#include "desktop/services.h"
#include "forms/drive_c.h"
#include "forms/registry.h"
#include "forms/run.h"
#include "windows.h"

#ifndef GIROLANDIA_VERSION
#define GIROLANDIA_VERSION "0"
#endif

namespace {

struct Options {
  std::string open;
  std::string dataDir;
  std::string screenshot;
};

void usage(std::ostream& out) {
  out << "usage: girolandia [--open FormNN] [--data-dir DIR] [--screenshot FILE.png]\n"
         "\n"
         "  --open FormNN          after start-up, show that window in front\n"
         "  --data-dir DIR         the folder that stands for drive C (default: $GIROLANDIA_DATA_DIR,\n"
         "                         else $XDG_DATA_HOME/girolandia/c)\n"
         "  --screenshot FILE.png  paint the window in front into FILE.png and exit\n"
         "  --help, --version\n"
         "\n"
         "The four web addresses are the keys organiser, maker, maker2 and cards of the\n"
         "section [web] of "
      << desktop::settingsFile().toStdString() << ".\n";
}

// Nothing when the program is to stop with that exit status.
std::optional<Options> parse(int argc, char** argv, int& status) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        std::cerr << "girolandia: " << arg << " needs a value\n";
        return false;
      }
      into = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      usage(std::cout);
      status = 0;
      return std::nullopt;
    }
    if (arg == "--version") {
      std::cout << "girolandia " << GIROLANDIA_VERSION << "\n";
      status = 0;
      return std::nullopt;
    }
    bool ok = true;
    if (arg == "--open") ok = value(o.open);
    else if (arg == "--data-dir") ok = value(o.dataDir);
    else if (arg == "--screenshot") ok = value(o.screenshot);
    else if (arg == "-platform" || arg == "-style" || arg == "-display") ++i;  // Qt's own
    else {
      std::cerr << "girolandia: unknown option " << arg << "\n";
      ok = false;
    }
    if (!ok) {
      usage(std::cerr);
      status = 2;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer without a display.
  int status = 0;
  const auto options = parse(argc, argv, status);
  if (!options) return status;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("girolandia"));
  QApplication::setOrganizationName(QStringLiteral("girolandia"));
  QApplication::setApplicationVersion(QStringLiteral(GIROLANDIA_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("girolandia"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/girolandia.svg")));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Windows come and go as the run says; only its end ends the program.
  QApplication::setQuitOnLastWindowClosed(false);

  forms::Registry registry;
  girolandia::registerAllWindows(registry);
  if (!options->open.empty() && !registry.contains(options->open)) {
    std::cerr << "girolandia: there is no window " << options->open << "\n";
    return 2;
  }

  forms::SteadyClock clock;
  desktop::ToneBeeper beeper;
  desktop::DesktopWebOpener opener;
  forms::RunServices services;
  services.clock = &clock;
  services.beeper = &beeper;
  services.webOpener = &opener;
  services.webAddresses = desktop::loadWebAddresses();
  services.dataDir = options->dataDir.empty() ? forms::defaultDataDir() : std::filesystem::path(options->dataDir);
  services.seed = clock.seedValue();
  forms::Run run(registry, std::move(services));

  desktop::Host host(run);
  host.onEnded([] { QCoreApplication::quit(); });
  host.start("Form1");
  if (!options->open.empty()) host.open(options->open);

  if (!options->screenshot.empty()) {
    desktop::FormView* front = host.front();
    if (!front) {
      std::cerr << "girolandia: no window is on the screen\n";
      return 1;
    }
    QCoreApplication::processEvents();
    const QImage shot = front->renderClient();
    if (!shot.save(QString::fromStdString(options->screenshot), "PNG")) {
      std::cerr << "girolandia: cannot write " << options->screenshot << "\n";
      return 1;
    }
    return 0;
  }
  if (run.ended()) return 0;
  return QApplication::exec();
}
