// girolandia: the program on the desktop. Starts the championship page in
// front of the symbol hunt; with --open a window of choice over them.

#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QStyleFactory>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "all_windows.h"
#include "desktop/beeper.h"
#include "desktop/form_view.h"
#include "desktop/host.h"
#include "desktop/notice.h"
#include "desktop/options.h"
#include "desktop/picture_renderer.h"
#include "desktop/services.h"
#include "forms/drive_c.h"
#include "forms/registry.h"
#include "forms/run.h"
#include "forms/system_cause.h"
#include "forms/text_encoding.h"
#include "forms/whole_file.h"

#ifndef GIROLANDIA_VERSION
#define GIROLANDIA_VERSION "0"
#endif

namespace {

void usage(std::ostream& out) {
  out << "uso: girolandia [--open FormNN] [--data-dir CARTELLA] [--screenshot FILE.png]\n"
         "\n"
         "  --open FormNN          dopo l'avvio, mostra davanti quella finestra\n"
         "  --data-dir CARTELLA    la cartella che fa da disco C (di norma $GIROLANDIA_DATA_DIR,\n"
         "                         altrimenti $XDG_DATA_HOME/girolandia/c)\n"
         "  --screenshot FILE.png  dipinge la finestra davanti in FILE.png ed esce; un nome che\n"
         "                         finisce in .jpg, .jpeg o .bmp dà un'immagine JPEG o BMP\n"
         "  --help, --version\n"
         "\n"
         "Il valore di un'opzione si può dare anche dopo \"=\": --open=FormNN.\n"
         "\n"
         "I quattro indirizzi web sono le chiavi organiser, maker, maker2 e cards della\n"
         "sezione [web] di "
      << desktop::settingsFile().toStdString()
      << ",\n"
         "ciascuno preso com'è scritto dopo \"=\" fino alla fine della riga.\n";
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
      if (value && *value) where += (where.empty() ? " per " : ", ") + std::string(name) + "=" + forms::shownName(value);
    }
    const std::string line = "girolandia: non si è trovato uno schermo" + where +
                             "; per usarlo senza: QT_QPA_PLATFORM=offscreen girolandia --screenshot FILE.png\n";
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

// The picture encoded in the format, then written by the program itself,
// so that a failure has its cause: nothing, or why not.
std::optional<std::string> writePicture(const QImage& picture, const std::string& path, const std::string& format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!QImageWriter(&buffer, QByteArray::fromStdString(format)).write(picture))
    return "l'immagine non si è potuta codificare in " + format;
  const int error = forms::writeWholeFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (error == 0) return std::nullopt;
  // The open's "no such file" is about the folder the file was to be made in.
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (error == ENOENT && !folder.empty() && !std::filesystem::exists(folder, ec))
    return "la cartella " + forms::shownName(folder.string()) + " non c'è";
  return forms::systemCause(error);
}

// --help, --version and a refused line answer without a display: the
// status to end with, or nothing to run.
std::optional<int> answered(const desktop::CommandLine& line) {
  switch (line.action) {
    case desktop::CommandLine::Action::Help: usage(std::cout); return 0;
    case desktop::CommandLine::Action::Version: std::cout << "girolandia " << GIROLANDIA_VERSION << "\n"; return 0;
    case desktop::CommandLine::Action::Refuse:
      std::cerr << "girolandia: " << line.error << "\n"
                << "Usare \"girolandia --help\" per maggiori informazioni.\n";
      return 2;
    case desktop::CommandLine::Action::Run: break;
  }
  return std::nullopt;
}

void nameTheApplication() {
  QApplication::setApplicationName(QStringLiteral("girolandia"));
  QApplication::setOrganizationName(QStringLiteral("girolandia"));
  QApplication::setApplicationVersion(QStringLiteral(GIROLANDIA_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("girolandia"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/girolandia.svg")));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Windows come and go as the run says; only its end ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
}

// Drive C's folder; what is wrong with it goes to problems.
std::filesystem::path dataDirOf(const desktop::Options& options, std::vector<std::string>& problems) {
  const std::filesystem::path dir =
      options.dataDir.empty() ? forms::defaultDataDir() : std::filesystem::path(options.dataDir);
  const char* chosenByEnvironment = std::getenv("GIROLANDIA_DATA_DIR");
  if (options.dataDir.empty() && !(chosenByEnvironment && *chosenByEnvironment)) {
    // The program's own folder below the user's data is made at the first
    // start, as every desktop program makes its own; a folder the user names
    // is taken as it is, and what is wrong with it is told.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
  }
  if (auto problem = desktop::dataDirProblem(dir))
    problems.push_back(*problem + ": gli strumenti di borsa e il quiz non vi trovano i loro file.");
  return dir;
}

// Only the window in front is written, and painted once, into the
// picture: those behind it are left unpainted, and their pictures
// unwaited for.
int writeScreenshot(desktop::Host& host, const forms::Run& run, const desktop::Options& options) {
  desktop::FormView* front = host.front();
  if (!front) {
    std::cerr << "girolandia: non c'è nessuna finestra sullo schermo\n";
    return 1;
  }
  for (const forms::Form* f : run.instances())
    if (desktop::FormView* v = host.view(*f)) v->setUpdatesEnabled(false);
  QCoreApplication::processEvents();
  front->setUpdatesEnabled(true);
  if (const auto why = writePicture(front->renderClient(), options.screenshot, options.screenshotFormat)) {
    std::cerr << "girolandia: non si può scrivere " << forms::shownName(options.screenshot) << " (" << *why
              << ")\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  forms::Registry registry;
  girolandia::registerAllWindows(registry);
  const desktop::CommandLine line =
      desktop::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                                [&registry](std::string_view name) { return registry.contains(name); });
  if (const auto status = answered(line)) return *status;
  const desktop::Options* options = &line.options;

  qtHandler = qInstallMessageHandler(holdWhileOpeningTheDisplay);
  QApplication app(argc, argv);
  letQtSpeak();
  nameTheApplication();
  // What renders the pictures, on threads kept for the whole run.
  desktop::PictureRenderer pictures;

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
  services.dataDir = dataDirOf(*options, problems);
  for (const std::string& p : problems) std::cerr << "girolandia: " << p << "\n";
  services.seed = clock.seedValue();
  forms::Run run(registry, std::move(services));

  desktop::Host host(run);
  shown = &host;
  host.onEnded([] { QCoreApplication::quit(); });
  host.start("Form1", options->open);

  if (!options->screenshot.empty()) return writeScreenshot(host, run, *options);
  if (run.ended()) return 0;
  // Told once the windows are up, in front of the one in front, without
  // holding them.
  desktop::Notice startNotice;
  if (!problems.empty()) startNotice.show(QString::fromStdString(joined(problems)), host.front());
  const int status = QApplication::exec();
  shown = nullptr;
  return status;
}
