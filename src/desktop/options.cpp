#include "desktop/options.h"

#include <unistd.h>

#include <system_error>

#include "forms/system_cause.h"
#include "forms/text_encoding.h"

namespace desktop {

CommandLine parseCommandLine(const std::vector<std::string>& args,
                             const std::function<bool(std::string_view)>& isWindow) {
  CommandLine line;
  const auto refuse = [&line](std::string why) {
    line.action = CommandLine::Action::Refuse;
    line.error = std::move(why);
    return line;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::Help;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::Version;
      return line;
    }
    std::string* into = nullptr;
    if (arg == "--open") into = &line.options.open;
    else if (arg == "--data-dir") into = &line.options.dataDir;
    else if (arg == "--screenshot") into = &line.options.screenshot;
    else if (arg == "-platform" || arg == "-style" || arg == "-display") {
      ++i;  // Qt's own, with its value
      continue;
    } else {
      return refuse("unknown option " + forms::shownName(arg));
    }
    if (i + 1 >= args.size()) return refuse(arg + " needs a value");
    *into = args[++i];
    if (into->empty()) return refuse(arg + " needs a value, not an empty one");
  }
  if (!line.options.open.empty() && !isWindow(line.options.open))
    return refuse("there is no window " + forms::shownName(line.options.open));
  return line;
}

std::optional<std::string> dataDirProblem(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  const std::string named = "La cartella dei dati " + forms::shownName(dir.string());
  std::error_code ec;
  const fs::file_status st = fs::status(dir, ec);
  if (st.type() == fs::file_type::not_found) return named + " non esiste";
  if (ec) return named + " non si può leggere: " + forms::systemCause(ec.value());
  if (st.type() != fs::file_type::directory) return named + " non è una cartella";
  // Listing it and opening what lies in it both need leave.
  if (::access(dir.c_str(), R_OK | X_OK) != 0) return named + " non si può leggere";
  return std::nullopt;
}

}  // namespace desktop
