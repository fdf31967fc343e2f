// The services the run asks of the desktop: the web pages it opens and
// the settings file that names them.
#include "desktop/services.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "forms/system_cause.h"
#include "forms/text.h"
#include "forms/text_encoding.h"
#include "forms/whole_file.h"

namespace desktop {

namespace {

// More lines of [web] than this that cannot be used are counted, not named.
constexpr std::size_t kNamedWarnings = 5;
// Characters of a line quoted in a warning.
constexpr std::size_t kQuotedChars = 60;
// A settings file holds four addresses; one past this is not read.
constexpr std::size_t kMaxSettingsBytes = std::size_t{16} << 20;

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Text of the settings file as a warning quotes it: short, and with no
// character that would act on the terminal or the notice it goes to.
std::string quoted(std::string_view s) { return "\"" + forms::shownName(s, kQuotedChars) + "\""; }

constexpr std::array kPages = {forms::WebPage::Organiser, forms::WebPage::Maker, forms::WebPage::MakerSecond,
                               forms::WebPage::PrintableCards};

// The line at the start of text, which then starts after its end.
std::string_view nextLine(std::string_view& text) {
  const auto end = text.find_first_of("\r\n");
  const std::string_view line = text.substr(0, end);
  if (end == std::string_view::npos) {
    text = {};
  } else {
    const bool crlf = text[end] == '\r' && text.substr(end + 1, 1) == "\n";
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return line;
}

bool isWebScheme(std::string_view scheme) {
  return forms::equalsIgnoreCase(scheme, "http") || forms::equalsIgnoreCase(scheme, "https");
}

}  // namespace

WebAddressFault webAddressFault(std::string_view address) {
  // Looked at before anything reads it whole: an address may be megabytes.
  if (address.size() > kMaxWebAddressBytes) return WebAddressFault::TooLong;
  if (!forms::isPlainUtf8(address)) return WebAddressFault::NotPlain;
  if (forms::hasUnseen(address)) return WebAddressFault::Unseen;
  // The scheme first, as written: a blank in another kind of address is not
  // what keeps it out.
  if (!isWebScheme(address.substr(0, address.find(':')))) return WebAddressFault::NotWebPage;
  // A blank inside is no part of an address.
  if (address.find(' ') != std::string_view::npos) return WebAddressFault::Blank;
  const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
  // Qt finds fault only with a host or a port.
  if (!url.isValid()) return WebAddressFault::BadSite;
  return url.host().isEmpty() ? WebAddressFault::NoHost : WebAddressFault::None;
}

namespace {

// Why an address is no web page, as a warning words it.
const char* webPageFault(WebAddressFault fault) {
  switch (fault) {
    case WebAddressFault::NotPlain: return "vi sono caratteri di controllo o byte non UTF-8";
    case WebAddressFault::NotWebPage: return "si aprono solo indirizzi http:// e https://";
    case WebAddressFault::Unseen: return "vi sono caratteri invisibili o spazi speciali";
    case WebAddressFault::Blank: return "c'è uno spazio nell'indirizzo";
    case WebAddressFault::NoHost: return "manca il nome del sito";
    case WebAddressFault::BadSite: return "il nome del sito o la porta non sono validi";
    default: return "";
  }
}

}  // namespace

bool isWebAddress(std::string_view address) { return webAddressFault(address) == WebAddressFault::None; }

namespace {

bool isComment(std::string_view s) { return s.empty() || s.front() == ';' || s.front() == '#'; }

// The settings as their lines are read, with the warnings on them.
struct SettingsReader {
  WebSettings out;
  int number = 0;
  std::size_t uncounted = 0;

  // what() words the warning, only for the few that are named.
  template <class What>
  void warn(What what) {
    if (out.warnings.size() < kNamedWarnings) out.warnings.push_back("riga " + std::to_string(number) + ": " + what());
    else ++uncounted;
  }
  // A line that starts a section; whether it is [web]. A line that is no
  // section's leaves every section, [web] too: what follows it is not
  // taken for [web]'s.
  bool section(std::string_view line) {
    const auto close = line.find(']');
    if (close == std::string_view::npos) {
      warn([&] { return "manca \"]\" in " + quoted(line); });
    } else if (!isComment(trimmed(line.substr(close + 1)))) {
      warn([&] { return quoted(line) + ": dopo \"]\" può venire solo un commento, che inizia con \";\" o \"#\""; });
    } else if (const std::string_view name = trimmed(line.substr(1, close - 1)); name.empty()) {
      warn([&] { return "manca il nome della sezione in " + quoted(line); });
    } else {
      return name == "web";
    }
    return false;
  }
  // A line of [web]: a key and its address.
  void entry(std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      warn([&] { return "manca \"=\" in " + quoted(line); });
      return;
    }
    const std::string_view key = trimmed(line.substr(0, eq));
    std::string_view value = trimmed(line.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const forms::WebPage* page = nullptr;
    for (const auto& p : kPages)
      if (key == forms::webPageKey(p)) page = &p;
    if (!page) {
      warn([&] { return "chiave sconosciuta " + quoted(key) + " in [web]"; });
      return;
    }
    if (value.empty()) return;
    const WebAddressFault fault = webAddressFault(value);
    switch (fault) {
      case WebAddressFault::None: break;
      case WebAddressFault::TooLong:
        warn([&] {
          return quoted(value) + " è troppo lungo: un indirizzo ha al più " + std::to_string(kMaxWebAddressBytes) +
                 " byte";
        });
        return;
      default: warn([&] { return quoted(value) + " non è una pagina web: " + webPageFault(fault); }); return;
    }
    out.addresses.of(*page) = std::string(value);
  }
};

}  // namespace

WebSettings readWebSettings(std::string_view text) {
  SettingsReader reader;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  bool inWeb = false;
  while (!text.empty()) {
    const std::string_view line = trimmed(nextLine(text));
    ++reader.number;
    if (isComment(line)) continue;
    if (line.front() == '[') inWeb = reader.section(line);
    else if (inWeb) reader.entry(line);
  }
  WebSettings& out = reader.out;
  if (reader.uncounted > 0)
    out.warnings.push_back(reader.uncounted == 1 ? std::string("e un'altra riga inutilizzabile")
                                                  : "e altre " + std::to_string(reader.uncounted) +
                                                        " righe inutilizzabili");
  return out;
}

forms::WebAddresses loadWebAddresses(std::vector<std::string>& warnings) {
  return loadWebAddressesFrom(settingsFile().toStdString(), warnings);
}

forms::WebAddresses loadWebAddressesFrom(const std::string& path, std::vector<std::string>& warnings) {
  const std::string shown = forms::shownName(path);
  const auto refuse = [&](const std::string& why) {
    warnings.push_back(shown + " non si può leggere: " + why);
    return forms::WebAddresses{};
  };
  // Opened without waiting, and what was opened is looked at: a pipe or a
  // device in its place must not hold the start.
  forms::WholeFile file = forms::readWholeFile(path, kMaxSettingsBytes);
  switch (file.state) {
    case forms::WholeFileState::Read: break;
    case forms::WholeFileState::Missing: return {};
    case forms::WholeFileState::Folder: return refuse("è una cartella");
    case forms::WholeFileState::NotPlain: return refuse("non è un file normale");
    case forms::WholeFileState::TooLarge:
      return refuse("è più grande di " + std::to_string(kMaxSettingsBytes >> 20) + " MB");
    case forms::WholeFileState::Failed: return refuse(forms::systemCause(file.error));
  }
  const std::string& text = file.bytes;
  WebSettings s = readWebSettings(text);
  for (const std::string& w : s.warnings) warnings.push_back(shown + ": " + w);
  return s.addresses;
}

namespace {

// An opener still running after this long has handed the page to a browser
// it waits for: how that ends says nothing of the page.
constexpr auto kOpenerSettles = std::chrono::seconds(10);

std::string notOpened(const std::string& address, const std::string& why) {
  return "La pagina web " + forms::shownName(address) + " non si è potuta aprire: " + why + ".";
}

// Why xdg-open gave up, by its documented exit status.
std::string openerFailure(const std::string& program, int status) {
  if (WIFSIGNALED(status)) return program + " è stato fermato dal segnale " + std::to_string(WTERMSIG(status));
  switch (WEXITSTATUS(status)) {
    case 1: return program + " ha rifiutato la riga di comando";
    case 2: return program + " non l'ha trovata";
    case 3: return "non si è trovato nessun browser";
    case 4: return "il browser non è riuscito ad aprirla";
    default: return program + " è terminato con lo stato " + std::to_string(WEXITSTATUS(status));
  }
}

}  // namespace

// Between the opener and the threads that wait for its programs to end.
struct DesktopWebOpener::Shared {
  std::mutex mutex;
  QObject* context = nullptr;  // null once the opener is gone
  std::function<void(const std::string&)> failed;

  // From any thread: failed hears it in the event loop, if the opener is
  // still there by then.
  void tell(const std::shared_ptr<Shared>& self, std::string what) {
    const std::lock_guard lock(mutex);
    if (!context) return;
    QMetaObject::invokeMethod(
        context, [self, what = std::move(what)] { self->failed(what); }, Qt::QueuedConnection);
  }
};

DesktopWebOpener::DesktopWebOpener(std::function<void(const std::string&)> failed, std::string program)
    : shared_(std::make_shared<Shared>()), context_(std::make_unique<QObject>()), program_(std::move(program)) {
  shared_->context = context_.get();
  shared_->failed = std::move(failed);
}

DesktopWebOpener::~DesktopWebOpener() {
  const std::lock_guard lock(shared_->mutex);
  shared_->context = nullptr;
}

void DesktopWebOpener::open(const std::string& address) {
  const auto fail = [&](const std::string& why) { shared_->tell(shared_, notOpened(address, why)); };
  // The settings were checked at start; the address is checked again here,
  // whoever hands it over.
  const WebAddressFault fault = webAddressFault(address);
  switch (fault) {
    case WebAddressFault::None: break;
    case WebAddressFault::TooLong:
      return fail("l'indirizzo è più lungo di " + std::to_string(kMaxWebAddressBytes) + " byte");
    case WebAddressFault::NotPlain: return fail("l'indirizzo ha caratteri di controllo o byte non UTF-8");
    case WebAddressFault::NotWebPage: return fail("non è una pagina web");
    case WebAddressFault::Unseen:
    case WebAddressFault::Blank:
    case WebAddressFault::NoHost:
    case WebAddressFault::BadSite: return fail(webPageFault(fault));
  }
  const QString found = QStandardPaths::findExecutable(QString::fromStdString(program_));
  if (found.isEmpty()) {
    // Without the desktop's opener, Qt's own search for a browser.
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(address)))) fail("non si è trovato nessun browser");
    return;
  }
  const std::string path = found.toStdString();
  const std::string name = std::filesystem::path(program_).filename().string();
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_init(&attributes);
  // A session of its own: the browser it starts outlives the program, and
  // a Ctrl+C in the program's terminal does not reach it. Signals as a
  // program started afresh has them.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string arg0 = program_, arg1 = address;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return fail(name + " non si è potuto avviare: " + forms::systemCause(error));
  // Waited for on a thread of its own, which also reaps it; the windows go on.
  std::thread([shared = shared_, pid, name, address] {
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
      if (errno != EINTR) return;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    if (std::chrono::steady_clock::now() - started > kOpenerSettles) return;
    shared->tell(shared, notOpened(address, openerFailure(name, status)));
  }).detach();
}

QString settingsFile() {
  // Where QSettings keeps the program's user settings; asked of QSettings
  // itself, it would read the file (a pipe there would hold the program).
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/girolandia/girolandia.ini");
}

}  // namespace desktop
