#pragma once
// JPEG files for the host's tests, written by Qt: one of a single colour,
// one whose frame claims sides it does not hold, baseline or progressive, a
// file of a few hundred bytes either way, one behind many large segments,
// and a photo as a camera takes it.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace desktop_tests {

inline void saveSolidJpeg(const std::filesystem::path& file, QColor colour) {
  QImage img(40, 40, QImage::Format_RGB32);
  img.fill(colour);
  ASSERT_TRUE(img.save(QString::fromStdString(file.string()), "JPEG", 95));
}

// A sound JPEG of 40 x 40 (chroma halved both ways, or grey) whose frame
// header then says width x height: the header reads, but decoding it takes
// what those sides take, and for a progressive frame that is a buffer of
// coefficients for the whole picture.
inline void saveOversizedJpeg(const std::filesystem::path& file, int width, int height, bool progressive = false,
                              bool grey = false) {
  QImage img(40, 40, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
  img.fill(Qt::blue);
  QImageWriter writer(QString::fromStdString(file.string()), "jpeg");
  writer.setQuality(95);
  writer.setProgressiveScanWrite(progressive);
  ASSERT_TRUE(writer.write(img));
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const auto sof = bytes.find(progressive ? "\xFF\xC2" : "\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  bytes[sof + 5] = static_cast<char>(height >> 8);
  bytes[sof + 6] = static_cast<char>(height);
  bytes[sof + 7] = static_cast<char>(width >> 8);
  bytes[sof + 8] = static_cast<char>(width);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A sound JPEG of 40 x 40 of a single colour after count segments of that
// marker of 64 KB each, their bodies beginning with head: a large file of
// a small picture, most of it in segments that the reader keeps or skips.
inline void saveJpegAfterSegments(const std::filesystem::path& file, unsigned char marker, int count,
                                  const std::string& head) {
  saveSolidJpeg(file, Qt::blue);
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string segment = {'\xFF', static_cast<char>(marker), '\xFF', '\xFF'};
  segment += head;
  segment.resize(2 + 0xFFFF, 'x');
  std::string segments;
  segments.reserve(segment.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) segments += segment;
  bytes.insert(2, segments);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A photo of width x height as a camera saves it at quality 90: soft
// shading under a fine grain that the encoder cannot smooth away, about
// 2.4 bits a pixel (12 Mpx baseline: 3.6 MB; 24 Mpx progressive: 6.6 MB).
// Drawn by Qt, so quick in any build.
inline void savePhotoJpeg(const std::filesystem::path& file, int width, int height, bool progressive) {
  QImage grain(256, 256, QImage::Format_RGB32);
  QRandomGenerator rng(7);
  for (int y = 0; y < grain.height(); ++y)
    for (int x = 0; x < grain.width(); ++x) {
      const int g = static_cast<int>(rng.bounded(26));
      grain.setPixel(x, y, qRgb(g, g, g));
    }
  QImage img(width, height, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient shade(0, 0, width, height);
  shade.setColorAt(0, QColor(40, 90, 150));
  shade.setColorAt(0.5, QColor(170, 150, 90));
  shade.setColorAt(1, QColor(60, 120, 40));
  p.fillRect(img.rect(), shade);
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  p.drawTiledPixmap(img.rect(), QPixmap::fromImage(grain));
  p.end();
  QImageWriter writer(QString::fromStdString(file.string()), "jpeg");
  writer.setQuality(90);
  writer.setProgressiveScanWrite(progressive);
  ASSERT_TRUE(writer.write(img));
}

}  // namespace desktop_tests
