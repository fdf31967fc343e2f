// girolandia-script [--data-dir DIR] SCENARIO...
#include <iostream>
#include <string>
#include <vector>

#include "all_windows.h"
#include "forms/registry.h"
#include "forms/text_encoding.h"
#include "script/session.h"

// Reads all the arguments before running anything, so a bad option ends the program with 2 before
// the first scenario starts. The scenarios then run in command-line order against one shared
// registry.
int main(int argc, char** argv) {
  script::Options options;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data-dir") {
      // An empty folder is refused too, since an empty dataDir means a fresh folder for each
      // scenario.
      if (i + 1 >= argc || !*argv[i + 1]) {
        std::cerr << "girolandia-script: --data-dir needs a folder\n";
        return 2;
      }
      // Steps past the folder, or the loop would take it for a scenario.
      options.dataDir = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::cout << "usage: girolandia-script [--data-dir DIR] SCENARIO...\n"
                   "Runs each scenario against the program's windows, headless, on virtual time.\n"
                   "Exit status: 0 all expectations held, 1 one failed, 2 a scenario is malformed.\n";
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "girolandia-script: opzione sconosciuta " << forms::shownName(arg) << "\n";
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    std::cerr << "usage: girolandia-script [--data-dir DIR] SCENARIO...\n";
    return 2;
  }
  forms::Registry registry;
  girolandia::registerAllWindows(registry);
  try {
    for (const auto& f : files) {
      const int rc = script::runScenarioFile(registry, f, options, std::cout, std::cerr);
      // The first non-zero code ends the run: if the second of three files returns 1, the third is
      // not run.
      if (rc != 0) return rc;
    }
  } catch (const std::exception& e) {
    std::cerr << "girolandia-script: " << e.what() << "\n";
    return 2;
  }
  return 0;
}
