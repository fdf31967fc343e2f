// VAZOV and the quiz headless: one press of "Calcolo e previsione" with
// every rule row in use, and one "Scegli" that reads six small files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "forms/run.h"
#include "program_run.h"

namespace {

void VazovPress(benchmark::State& state) {
  testing_program::ProgramRun p;
  forms::Form& w = p.open("Form48");
  const char* prices[] = {"3445", "3485", "3439", "3446"};
  for (int i = 0; i < 4; ++i) p.type("Form48", "Text1", i + 1, prices[i]);
  for (int n = 1; n <= 40; ++n) {
    forms::Control& combo = w.control("Combo" + std::to_string(n));
    p.run->pick(combo, n % combo.listCount());
  }
  forms::Control& button = w.control("Command3");
  for (auto _ : state) p.run->click(button);
}
BENCHMARK(VazovPress)->Unit(benchmark::kMicrosecond);

// Six files of a few hundred bytes: the probe of each file, the covers and
// the captions, without any decoding.
void QuizPickHeadless(benchmark::State& state) {
  const auto root = std::filesystem::temp_directory_path() / ("girolandia-quiz-bench-" + std::to_string(::getpid()));
  const auto folder = root / "quendriale" / "Tarmisa";
  std::filesystem::create_directories(folder);
  const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x11,
                                0x00, 0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x00, 0xFF, 0xD9};
  for (const char* s : {"", "c", "i", "p", "m", "x"})
    std::ofstream(folder / (std::string("12") + s + ".jpg"), std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg), sizeof jpeg);
  {
    testing_program::ProgramRun p(root);
    forms::Run& run = *p.run;
    forms::Form& w = p.open("Form70");
    forms::Control& entry = w.control("Text2", 10);
    forms::Control& button = w.control("Command1");
    forms::Control& seen = w.control("Label2", 7);
    for (auto _ : state) {
      run.typeText(entry, "12");
      run.click(button);
      state.PauseTiming();
      seen.setCaption("0");  // never reach the limit
      state.ResumeTiming();
    }
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(QuizPickHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
