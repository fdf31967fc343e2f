#pragma once
// The looks a window keeps to paint its one-line boxes and combos that have no widget yet.

#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QSize>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "desktop/form_view.h"
#include "forms/control.h"

namespace desktop {

// The line of text a painted box shows, laid out as its editor lays it
// out. A grid of a thousand boxes holds a few dozen different texts, and the
// layout is most of a box's paint: each is laid out once for the window.
struct BoxLine {
  QList<QGlyphRun> glyphs;
  int ascent = 0;        // the font's
  int height = 0;        // of the line box
  int used = 0;          // the text's width and the cursor's pixel
  int cursorEnd = 0;     // where the cursor stands after the last character
};

struct BoxLineKey {
  forms::Font font;
  std::string text;
  bool operator==(const BoxLineKey&) const = default;
};

inline void mixIn(std::size_t& h, std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); }

struct BoxLineHash {
  std::size_t operator()(const BoxLineKey& k) const noexcept {
    std::size_t h = std::hash<std::string>{}(k.text);
    mixIn(h, std::hash<std::string>{}(k.font.name));
    mixIn(h, std::hash<double>{}(k.font.size));
    mixIn(h, static_cast<std::size_t>(k.font.weight) * 4 + (k.font.italic ? 2 : 0) + (k.font.underline ? 1 : 0));
    return h;
  }
};

using BoxLines = std::unordered_map<BoxLineKey, std::unique_ptr<BoxLine>, BoxLineHash>;

struct FaceKey {
  int kind = 0;  // a box, an editable combo, a list
  QSize size;
  forms::Font font;
  forms::Colour back = 0, fore = 0;
  bool enabled = true;
  int border = 0, align = 0;
  std::string text;
  bool operator==(const FaceKey&) const = default;
};

struct FaceHash {
  std::size_t operator()(const FaceKey& k) const noexcept {
    std::size_t h = BoxLineHash{}(BoxLineKey{k.font, k.text});
    mixIn(h, static_cast<std::size_t>(k.size.width()) << 16 ^ static_cast<std::size_t>(k.size.height()));
    mixIn(h, static_cast<std::size_t>(k.back) << 32 ^ k.fore);
    mixIn(h, static_cast<std::size_t>(k.kind * 64 + k.border * 8 + k.align * 2 + (k.enabled ? 1 : 0)));
    return h;
  }
};

// What paints the controls still without a widget, kept with the window:
// the fonts in them must not outlive the application.
struct FormView::IdleLooks {
  BoxLines lines;
  // Hidden combos, editable and not, given the look of a combo to paint.
  std::unique_ptr<QWidget> stamps[2];
  // Looks seen, with the first control of each, and the face of those seen
  // on a second control.
  struct Face {
    const forms::Control* first;
    QImage image;
  };
  std::unordered_map<FaceKey, Face, FaceHash> faces;
};

}  // namespace desktop
