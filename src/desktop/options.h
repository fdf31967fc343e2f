#pragma once
// The program's command line and the checks made at start before any window
// opens, apart from main so that they can be tested.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Options {
  std::string open;        // a window to show in front after start-up
  std::string dataDir;     // the folder for drive C; empty: the default
  std::string screenshot;  // a picture to paint the front window into, then exit
  std::string screenshotFormat;  // "PNG", "JPEG" or "BMP", as its name asks
};

struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  Options options;
  std::string error;  // why the line was refused
};

// The arguments after the program's name. An option's value follows it, or
// its first "=" ("--open=Form12"), and may not be empty: an empty
// --screenshot would otherwise start the program for good. The picture's
// format is the one its name ends in (.png, .jpg, .jpeg, .bmp, in any case;
// PNG for a name with none), any other ending refused. isWindow tells the
// names --open may take; the line is refused before anything needs a
// display.
CommandLine parseCommandLine(const std::vector<std::string>& args,
                             const std::function<bool(std::string_view)>& isWindow);

// What is wrong with the folder that stands for drive C, in a sentence;
// nothing when it is a folder the program can read.
std::optional<std::string> dataDirProblem(const std::filesystem::path& dir);

}  // namespace desktop
