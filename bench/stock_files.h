#pragma once
// A drive C for the stock benchmarks: a full portfolio file of each data set
// the benchmarks open (borsa.dat, and mib30.dat for a window opened with no
// mode set) and a full FTSE diary, in a temporary folder removed at the end.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

struct StockDrive {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("girolandia-stock-bench-" + std::to_string(::getpid()));

  StockDrive() {
    namespace fs = std::filesystem;
    fs::create_directories(root / "Quendri");
    fs::create_directories(root / "vantalia" / "mib30");
    for (const fs::path& file : {root / "Quendri" / "borsa.dat", root / "vantalia" / "mib30" / "mib30.dat"}) {
      std::ofstream portfolio(file, std::ios::binary);
      for (int c = 1; c <= 1050; ++c) portfolio << ' ' << (c * 7) % 10 << " \r\n";
      for (int s = 1; s <= 30; ++s) portfolio << "Titolo " << s << "\r\n";
    }
    std::ofstream ftse(root / "Quendri" / "Ftse.dat", std::ios::binary);
    for (int d = 1; d <= 5000; ++d)
      for (int f = 1; f <= 14; ++f) {
        const int v = d > 4000 ? 0 : f <= 9 ? 1 + (d * f) % 4 : f == 10 ? 34000 : f == 14 ? d : 40 * f - 480;
        ftse << (v < 0 ? "-" : " ") << (v < 0 ? -v : v) << " \r\n";
      }
  }
  ~StockDrive() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

}  // namespace bench
