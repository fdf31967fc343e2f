// The design's faces and sizes turned into Qt fonts.
#include "desktop/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "forms/text.h"

namespace desktop {

namespace {

struct FaceMapping {
  std::string_view designer;
  const char* installed;
  int minWeight;  // faces that are heavy in themselves
};

// Arial and its narrow cut have metric twins in Liberation; the others get
// the nearest look: a black grotesque, a rounded sans, a newspaper serif.
// Arial Black's twin by widths, Archivo Black, overflows the tightest caption
// set in it ("PARAMETRI TROPPO STRETTI." in a 225-pixel frame), as text here
// is laid out at unhinted widths; Inter Black, some 7% narrower, sets every
// caption of the windows' Arial Black within its control.
constexpr std::array<FaceMapping, 9> kFaces = {{
    {"arial", "Liberation Sans", 0},
    {"arial narrow", "Liberation Sans Narrow", 0},
    {"arial black", "Inter", 900},
    {"arial rounded mt bold", "Comfortaa", 700},
    {"ms sans serif", "Liberation Sans", 0},
    {"microsoft sans serif", "Liberation Sans", 0},
    {"news701 bt", "Noto Serif", 0},
    {"times new roman", "Liberation Serif", 0},
    {"courier new", "Liberation Mono", 0},
}};

const FaceMapping* mappingOf(const std::string& face) {
  for (const auto& m : kFaces)
    if (forms::equalsIgnoreCase(m.designer, face)) return &m;
  return nullptr;
}

}  // namespace

QFont qtFont(const forms::Font& f) {
  const FaceMapping* m = mappingOf(f.name);
  QFont q(QString::fromLatin1(m ? m->installed : "Liberation Sans"));
  // The designer's sizes are points at 96 dpi: 8.25 pt is 11 px.
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 96.0 / 72.0))));
  int weight = std::clamp(f.weight, 100, 900);
  if (m) weight = std::max(weight, m->minWeight);
  q.setWeight(static_cast<QFont::Weight>(weight));
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStyleStrategy(QFont::PreferAntialias);
  return q;
}

QFont qtFont(const pictures::TextStyle& style, double scale) {
  using pictures::Family;
  const char* family = "Liberation Sans";
  bool heavy = false;
  switch (style.family) {
    case Family::Sans: family = "Liberation Sans"; break;
    case Family::Serif: family = "Liberation Serif"; break;
    case Family::Condensed: family = "Liberation Sans Narrow"; break;
    case Family::Rounded: family = "Comfortaa"; break;
    case Family::Heavy:
      family = "DejaVu Sans";
      heavy = true;
      break;
    case Family::Mono: family = "Liberation Mono"; break;
    case Family::Handwriting: family = "Comic Neue"; break;
  }
  QFont q{QString::fromLatin1(family)};
  // Picture text is laid out in the picture's own pixels; fractional sizes
  // keep the proportions when the painter scales.
  q.setPointSizeF(std::max(0.5, style.size * scale * 72.0 / 96.0));
  q.setWeight(heavy || style.bold ? QFont::Bold : QFont::Normal);
  q.setItalic(style.italic);
  q.setUnderline(style.underline);
  if (style.letterSpacing != 0) q.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing * scale);
  if (style.wordSpacing != 0) q.setWordSpacing(style.wordSpacing * scale);
  q.setKerning(true);
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setStyleStrategy(QFont::PreferAntialias);
  return q;
}

}  // namespace desktop
