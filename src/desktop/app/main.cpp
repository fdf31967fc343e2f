// girolandia: the program on the desktop. Starts the championship page in
// front of the symbol hunt; with --open a window of choice over them.

#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "desktop/beeper.h"
#include "desktop/form_view.h"
#include "desktop/host.h"
#include "desktop/notice.h"
#include "desktop/options.h"
#include "desktop/picture_painter.h"
#include "desktop/services.h"
#include "forms/drive_c.h"
#include "forms/registry.h"
#include "forms/run.h"
#include "forms/text_encoding.h"
#include "windows.h"

#ifndef GIROLANDIA_VERSION
#define GIROLANDIA_VERSION "0"
#endif

namespace {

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
      << desktop::settingsFile().toStdString()
      << ",\n"
         "each taken as written after \"=\" to the end of its line.\n";
}

// Qt's messages while it opens the display, held back. When no display can
// be had, Qt aborts with advice to reinstall the program; one line of ours
// says what is wrong in their place, and the program fails as a program
// does.
struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};
std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;
QtMessageHandler qtHandler = nullptr;

void holdWhileOpeningTheDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::string where;
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM"}) {
      const char* value = std::getenv(name);
      if (value && *value) where += (where.empty() ? " for " : ", ") + std::string(name) + "=" + forms::shownName(value);
    }
    const std::string line = "girolandia: no display was found" + where +
                             "; to run without one: QT_QPA_PLATFORM=offscreen girolandia --screenshot FILE.png\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    ::_exit(1);
  }
  const auto orEmpty = [](const char* s) { return std::string(s ? s : ""); };
  const std::lock_guard lock(heldMutex);
  heldMessages.push_back({type, orEmpty(context.file), orEmpty(context.function), orEmpty(context.category),
                          context.line, text});
}

// The display is open: what Qt said meanwhile goes where it would have.
void letQtSpeak() {
  qInstallMessageHandler(qtHandler);
  const std::lock_guard lock(heldMutex);
  for (const HeldMessage& m : heldMessages) {
    const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
    qtHandler(m.type, context, m.text);
  }
  heldMessages.clear();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += (out.empty() ? "" : "\n") + l;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // --help, --version and a refused line answer without a display.
  forms::Registry registry;
  girolandia::registerAllWindows(registry);
  const desktop::CommandLine line =
      desktop::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                [&registry](std::string_view name) { return registry.contains(name); });
  switch (line.action) {
    case desktop::CommandLine::Action::Help: usage(std::cout); return 0;
    case desktop::CommandLine::Action::Version: std::cout << "girolandia " << GIROLANDIA_VERSION << "\n"; return 0;
    case desktop::CommandLine::Action::Refuse:
      std::cerr << "girolandia: " << line.error << "\n";
      usage(std::cerr);
      return 2;
    case desktop::CommandLine::Action::Run: break;
  }
  const desktop::Options* options = &line.options;

  qtHandler = qInstallMessageHandler(holdWhileOpeningTheDisplay);
  QApplication app(argc, argv);
  letQtSpeak();
  QApplication::setApplicationName(QStringLiteral("girolandia"));
  QApplication::setOrganizationName(QStringLiteral("girolandia"));
  QApplication::setApplicationVersion(QStringLiteral(GIROLANDIA_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("girolandia"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/girolandia.svg")));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Windows come and go as the run says; only its end ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  // The threads that render the pictures, for the whole run.
  const desktop::PictureThreads pictureThreads;

  forms::SteadyClock clock;
  desktop::ToneBeeper beeper;
  // A page that cannot be opened is told over the window in front; the
  // click has done all else it does.
  desktop::Notice webNotice;
  desktop::Host* shown = nullptr;
  desktop::DesktopWebOpener opener([&](const std::string& why) {
    std::cerr << "girolandia: " << why << "\n";
    webNotice.show(QString::fromStdString(why), shown ? shown->front() : nullptr);
  });
  forms::RunServices services;
  services.clock = &clock;
  services.beeper = &beeper;
  services.webOpener = &opener;
  // What is wrong at start is told, and the program runs all the same.
  std::vector<std::string> problems;
  services.webAddresses = desktop::loadWebAddresses(problems);
  services.dataDir = options->dataDir.empty() ? forms::defaultDataDir() : std::filesystem::path(options->dataDir);
  const char* chosenByEnvironment = std::getenv("GIROLANDIA_DATA_DIR");
  if (options->dataDir.empty() && !(chosenByEnvironment && *chosenByEnvironment)) {
    // The program's own folder below the user's data is made at the first
    // start, as every desktop program makes its own; a folder the user names
    // is taken as it is, and what is wrong with it is told.
    std::error_code ec;
    std::filesystem::create_directories(services.dataDir, ec);
  }
  if (auto problem = desktop::dataDirProblem(services.dataDir))
    problems.push_back(*problem + ": gli strumenti di borsa e il quiz non vi trovano i loro file");
  for (const std::string& p : problems) std::cerr << "girolandia: " << p << "\n";
  services.seed = clock.seedValue();
  forms::Run run(registry, std::move(services));

  desktop::Host host(run);
  shown = &host;
  host.onEnded([] { QCoreApplication::quit(); });
  host.start("Form1", options->open);

  if (!options->screenshot.empty()) {
    desktop::FormView* front = host.front();
    if (!front) {
      std::cerr << "girolandia: no window is on the screen\n";
      return 1;
    }
    // Only the window in front is written, and painted once, into the
    // picture: those behind it are left unpainted, and their pictures
    // unwaited for.
    for (const forms::Form* f : run.instances())
      if (desktop::FormView* v = host.view(*f)) v->setUpdatesEnabled(false);
    QCoreApplication::processEvents();
    front->setUpdatesEnabled(true);
    const QImage shot = front->renderClient();
    if (!shot.save(QString::fromStdString(options->screenshot), "PNG")) {
      std::cerr << "girolandia: cannot write " << forms::shownName(options->screenshot) << "\n";
      return 1;
    }
    return 0;
  }
  if (run.ended()) return 0;
  // Told once the windows are up, in front of the one in front, without
  // holding them.
  desktop::Notice startNotice;
  if (!problems.empty()) startNotice.show(QString::fromStdString(joined(problems)), host.front());
  const int status = QApplication::exec();
  shown = nullptr;
  return status;
}
