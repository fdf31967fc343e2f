#pragma once
// JPEG files built byte by byte, for the tests and benchmarks of picture
// files: a frame of any sides and sampling with the scans given, every
// block coded in the fewest bits through one-code Huffman tables (its DC
// unchanged, every AC coefficient zero). A file of a bit or two a block
// makes a decoder go through every block of every scan, as a photo of
// those sides would.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace jpeg_bytes {

// A marker segment: the marker, its length, its body.
inline std::string segment(unsigned char marker, std::string_view body) {
  const std::size_t length = body.size() + 2;
  std::string out = {'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)};
  out += body;
  return out;
}

// A scan of the frame's components given (indices from 0), over the band
// ss..se of coefficients, at successive approximation ah, al.
struct Scan {
  std::vector<int> components;
  int ss = 0, se = 63, ah = 0, al = 0;
};

// A JPEG of start of frame sof (0xC0 baseline, 0xC2 progressive) of those
// sides, one component for each sampling byte (h << 4 | v), and the scans
// given; the segments given come right after the start of image.
inline std::string jpeg(unsigned char sof, int width, int height, const std::vector<unsigned char>& sampling,
                        const std::vector<Scan>& scans, std::string_view first = {}) {
  std::string out = "\xFF\xD8";
  out += first;
  out += segment(0xDB, std::string(1, '\0') + std::string(64, '\1'));
  std::string frame = {8, static_cast<char>(height >> 8), static_cast<char>(height), static_cast<char>(width >> 8),
                       static_cast<char>(width), static_cast<char>(sampling.size())};
  int hMax = 1, vMax = 1;
  for (std::size_t i = 0; i < sampling.size(); ++i) {
    frame += {static_cast<char>(i + 1), static_cast<char>(sampling[i]), 0};
    hMax = std::max(hMax, sampling[i] >> 4);
    vMax = std::max(vMax, sampling[i] & 0x0F);
  }
  out += segment(sof, frame);
  // One code of one bit, for DC category 0 and for the end of block.
  const std::string oneCode = std::string(1, '\1') + std::string(15, '\0') + std::string(1, '\0');
  out += segment(0xC4, '\x00' + oneCode + '\x10' + oneCode);
  const auto up = [](long long a, long long b) { return (a + b - 1) / b; };
  for (const Scan& s : scans) {
    std::string header(1, static_cast<char>(s.components.size()));
    long long blocks = 0;
    for (const int k : s.components) header += {static_cast<char>(k + 1), 0};
    header += {static_cast<char>(s.ss), static_cast<char>(s.se), static_cast<char>(s.ah << 4 | s.al)};
    out += segment(0xDA, header);
    if (s.components.size() == 1) {
      const int h = sampling[static_cast<std::size_t>(s.components[0])] >> 4;
      const int v = sampling[static_cast<std::size_t>(s.components[0])] & 0x0F;
      blocks = up(up(static_cast<long long>(width) * h, hMax), 8) * up(up(static_cast<long long>(height) * v, vMax), 8);
    } else {
      long long perUnit = 0;
      for (const int k : s.components)
        perUnit += (sampling[static_cast<std::size_t>(k)] >> 4) * (sampling[static_cast<std::size_t>(k)] & 0x0F);
      blocks = up(width, 8 * hMax) * up(height, 8 * vMax) * perUnit;
    }
    // A block of a sequential scan is a DC and an end of block; of a
    // progressive one, either.
    const long long bits = blocks * (s.ss == 0 && s.se == 63 ? 2 : 1);
    out.append(static_cast<std::size_t>(up(bits, 8)), '\0');
  }
  out += "\xFF\xD9";
  return out;
}

}  // namespace jpeg_bytes
