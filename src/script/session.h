#pragma once
// Plain-text scenarios run against the real windows, headless, on virtual
// time: a statement a line, acting as a user would and checking what the
// windows show.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "forms/registry.h"

namespace script {

struct Options {
  // Empty: each scenario gets a fresh folder of its own, removed afterwards.
  std::filesystem::path dataDir;
};

// Exit codes: 0 every expectation held; 1 an expectation failed; 2 the
// scenario itself is wrong (unknown window, control, property, statement).
int runScenarioFile(const forms::Registry& registry, const std::filesystem::path& file, const Options& options,
                    std::ostream& out, std::ostream& err);
int runScenarioText(const forms::Registry& registry, std::string_view text, const std::string& name,
                    const std::filesystem::path& baseDir, const Options& options, std::ostream& out,
                    std::ostream& err);

}  // namespace script
