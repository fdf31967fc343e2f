// Reading the command line, and the checks of the data folder at start.
#include "desktop/options.h"

#include <unistd.h>

#include <system_error>

#include "forms/system_cause.h"
#include "forms/text.h"
#include "forms/text_encoding.h"

namespace desktop {

namespace {

// The format a picture's name asks for by its ending; empty for an ending
// that names no format written here.
std::string pictureFormat(std::string_view name) {
  // Only what follows the last slash is searched for a dot, so "out.d/shot" has no ending and
  // gives PNG.
  const std::size_t slash = name.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const std::size_t dot = last.rfind('.');
  // A name that ends in its dot, such as "shot.", counts as having no ending too.
  if (dot == std::string_view::npos || dot + 1 == last.size()) return "PNG";
  const std::string_view ending = last.substr(dot + 1);
  struct Known {
    std::string_view ending, format;
  };
  static constexpr Known kKnown[] = {{"png", "PNG"}, {"jpg", "JPEG"}, {"jpeg", "JPEG"}, {"bmp", "BMP"}};
  for (const Known& k : kKnown)
    if (forms::equalsIgnoreCase(ending, k.ending)) return std::string(k.format);
  return "";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args,
                             const std::function<bool(std::string_view)>& isWindow) {
  CommandLine line;
  // Hands back a copy of the line with the options read so far still in it, so the action has to
  // be looked at before them.
  const auto refuse = [&line](std::string why) {
    line.action = CommandLine::Action::Refuse;
    line.error = std::move(why);
    return line;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "--open=Form12" is "--open Form12".
    const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    // Without an equals sign the count is npos and the name is the whole argument. Only the first
    // one splits: "--data-dir=a=b" gives the value "a=b".
    const std::string name = arg.substr(0, equals);
    const bool joined = equals != std::string::npos;
    // These end the reading at once: what follows them is not looked at, while a mistake before
    // them has already been refused.
    if (name == "--help" || name == "-h" || name == "--version") {
      if (joined) return refuse(name + " non prende un valore");
      line.action = name == "--version" ? CommandLine::Action::Version : CommandLine::Action::Help;
      return line;
    }
    std::string* into = nullptr;
    if (name == "--open") into = &line.options.open;
    else if (name == "--data-dir") into = &line.options.dataDir;
    else if (name == "--screenshot") into = &line.options.screenshot;
    else if (arg == "-platform" || arg == "-style" || arg == "-display") {
      // As the last argument this steps past the end, which the loop's test allows for.
      ++i;  // Qt's own, with its value
      continue;
    } else {
      return refuse("opzione sconosciuta " + forms::shownName(arg));
    }
    // The next argument is taken whatever it looks like, so "--open --help" reads "--help" as the
    // window's name. An option given twice keeps its last value.
    if (joined) *into = arg.substr(equals + 1);
    else if (i + 1 < args.size()) *into = args[++i];
    else return refuse(name + " richiede un valore");
    // Refusing empty values, "--open=" included, lets the checks below read an empty field as an
    // option not given.
    if (into->empty()) return refuse(name + " richiede un valore, non uno vuoto");
  }
  // Checked after the whole line is read, so a later --help still wins over an unknown window.
  if (!line.options.open.empty() && !isWindow(line.options.open))
    return refuse("non esiste la finestra " + forms::shownName(line.options.open));
  if (!line.options.screenshot.empty()) {
    line.options.screenshotFormat = pictureFormat(line.options.screenshot);
    if (line.options.screenshotFormat.empty())
      return refuse("--screenshot " + forms::shownName(line.options.screenshot) +
                    ": si scrivono solo immagini .png, .jpg, .jpeg o .bmp");
  }
  return line;
}

std::optional<std::string> dataDirProblem(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  const std::string named = "La cartella dei dati " + forms::shownName(dir.string());
  std::error_code ec;
  const fs::file_status st = fs::status(dir, ec);
  // Tested before ec, which may be set for a missing path as well and would give the vaguer
  // sentence. Links are followed: one that leads nowhere counts as missing, one to a folder
  // passes.
  if (st.type() == fs::file_type::not_found) return named + " non esiste";
  if (ec) return named + " non si può leggere: " + forms::systemCause(ec.value());
  if (st.type() != fs::file_type::directory) return named + " non è una cartella";
  // Listing it and opening what lies in it both need leave.
  if (::access(dir.c_str(), R_OK | X_OK) != 0) return named + " non si può leggere";
  return std::nullopt;
}

}  // namespace desktop
