// SVG path data read into a painter path: the commands of the path
// grammar, arcs as cubic segments; a fault ends the path where it stands.
#include "desktop/svg_path.h"

#include <QPointF>
#include <QTransform>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace desktop {

namespace {

// Turns SVG path text into a painter path in one forward pass. A cursor over the text hands out
// commands, numbers and arc flags. The loop at the end picks a command, sets the origin its points
// are added to, and calls the handler for its family, which reads a whole argument set before it
// draws. Pen position, subpath start and last control point are shared state, since relative,
// smooth and closing commands depend on what came before. A handler returning false ends the loop,
// and the path built so far is returned.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  void skipSeparators() {
    while (pos_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == ',')) ++pos_;
  }
  bool atEnd() {
    skipSeparators();
    return pos_ >= s_.size();
  }
  bool atCommand() {
    skipSeparators();
    // The letter e belongs to exponents, so it does not count as a command; a stray one goes to
    // number(), which fails on it.
    return pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_])) && s_[pos_] != 'e' &&
           s_[pos_] != 'E';
  }
  // Does no bounds check: call it only right after atCommand() returned true.
  char command() { return s_[pos_++]; }
  bool atNumber() {
    skipSeparators();
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
  }
  std::optional<double> number() {
    skipSeparators();
    // from_chars takes a leading minus but no plus, so the plus is stepped over here.
    if (pos_ < s_.size() && s_[pos_] == '+') ++pos_;
    double v = 0;
    const char* first = s_.data() + pos_;
    const char* last = s_.data() + s_.size();
    const auto [ptr, ec] = std::from_chars(first, last, v);
    // from_chars also accepts "inf" and "nan"; letting one through would spoil every later
    // relative point.
    if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    // Parsing stops at the first character that cannot continue the number, so "10-5" yields 10,
    // then -5, without a separator.
    pos_ += static_cast<std::size_t>(ptr - first);
    return v;
  }
  // Arc flags may be written without separators ("a1 1 0 00 1 1").
  std::optional<bool> flag() {
    skipSeparators();
    if (pos_ >= s_.size() || (s_[pos_] != '0' && s_[pos_] != '1')) return std::nullopt;
    return s_[pos_++] == '1';
  }

 private:
  // A view, not a copy: the text must outlive the reader.
  std::string_view s_;
  std::size_t pos_ = 0;
};

// An elliptical arc as cubic segments, after the SVG implementation notes.
void arcTo(QPainterPath& path, QPointF from, double rx, double ry, double rotationDeg, bool large, bool sweep,
           QPointF to) {
  if (from == to) return;
  rx = std::abs(rx);
  ry = std::abs(ry);
  // A flat ellipse is drawn as a line, which also keeps the divisions by rx and ry below from
  // dividing by zero.
  if (rx == 0 || ry == 0) {
    path.lineTo(to);
    return;
  }
  const double phi = rotationDeg * std::numbers::pi / 180.0;
  const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  const double dx = (from.x() - to.x()) / 2, dy = (from.y() - to.y()) / 2;
  // Half the chord, turned into the ellipse's own axes with the chord's midpoint as origin: from
  // lies at (x1, y1) and to at (-x1, -y1).
  const double x1 = cosPhi * dx + sinPhi * dy;
  const double y1 = -sinPhi * dx + cosPhi * dy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // Above 1 the radii are too short to span the chord, and both grow by the same factor. From
  // (0,0) to (10,0) with radii 3, lambda is 25/9, the factor 5/3 and the radii become 5.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // For radii that were just scaled up, num should be zero but may round to slightly below it; the
  // clamp keeps the root from becoming NaN.
  double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
  // Two ellipses of this size pass through both points; the sign chooses between their centres.
  if (large == sweep) coef = -coef;
  const double cxp = coef * rx * y1 / ry;
  const double cyp = -coef * ry * x1 / rx;
  const double cx = cosPhi * cxp - sinPhi * cyp + (from.x() + to.x()) / 2;
  const double cy = sinPhi * cxp + cosPhi * cyp + (from.y() + to.y()) / 2;
  const auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double theta1 = angle(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
  double delta = angle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
  // atan2 gives the shorter turn, whose sign may oppose the sweep. A delta of pi/2 with sweep off
  // becomes -3pi/2, drawn as three segments.
  if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
  if (sweep && delta < 0) delta += 2 * std::numbers::pi;
  const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2))));
  const double step = delta / segments;
  // Handle length as a share of the derivative; about 0.5523 for a quarter turn. It takes the sign
  // of step, so arcs running backwards need no special case.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  const auto point = [&](double t) {
    const double ex = rx * std::cos(t), ey = ry * std::sin(t);
    return QPointF(cx + cosPhi * ex - sinPhi * ey, cy + sinPhi * ex + cosPhi * ey);
  };
  const auto derivative = [&](double t) {
    const double ex = -rx * std::sin(t), ey = ry * std::cos(t);
    return QPointF(cosPhi * ex - sinPhi * ey, sinPhi * ex + cosPhi * ey);
  };
  double t = theta1;
  for (int i = 0; i < segments; ++i) {
    const double t2 = t + step;
    const QPointF p1 = point(t), p2 = point(t2);
    const QPointF c1 = p1 + k * derivative(t);
    const QPointF c2 = p2 - k * derivative(t2);
    // The last segment ends on the given point itself, so rounding leaves no gap to the pen
    // position arc() stores.
    path.cubicTo(c1, c2, i + 1 == segments ? to : p2);
    t = t2;
  }
}

// The path as its commands are read, and where the pen stands.
struct PathState {
  explicit PathState(std::string_view data) : r(data) {}
  QPainterPath path;
  Reader r;
  // All absolute. lastControl has meaning only while previous is a curve command, which mirrored()
  // checks.
  QPointF current, start, lastControl;
  char previous = 0;
  char cmd = 0;
  QPointF base;  // what a relative command's points are relative to

  std::optional<QPointF> pointArg() {
    const auto x = r.number();
    if (!x) return std::nullopt;
    const auto y = r.number();
    if (!y) return std::nullopt;
    // base stays fixed for a whole argument set, so all three points of a relative C are measured
    // from the pen before the curve.
    return QPointF(*x, *y) + base;
  }
  // The control point a smooth curve mirrors, when the command before was
  // a curve of its kind.
  QPointF mirrored(char a, char b) const {
    const char pu = static_cast<char>(std::toupper(static_cast<unsigned char>(previous)));
    // With the pen at (10,10) and the last control at (8,6), the mirrored point is (12,14).
    return (pu == a || pu == b) ? 2 * current - lastControl : current;
  }
  bool lines(char up, bool rel);
  bool curves(char up);
  bool arc();
};

// M, L, H and V; false when their numbers are missing.
bool PathState::lines(char up, bool rel) {
  switch (up) {
    case 'M': {
      const auto p = pointArg();
      if (!p) return false;
      path.moveTo(*p);
      current = start = *p;
      // Further pairs after a moveto are linetos.
      cmd = rel ? 'l' : 'L';
      return true;
    }
    case 'L': {
      const auto p = pointArg();
      if (!p) return false;
      path.lineTo(*p);
      current = *p;
      return true;
    }
    case 'H': {
      const auto x = r.number();
      if (!x) return false;
      current.setX(*x + base.x());
      path.lineTo(current);
      return true;
    }
    default: {
      const auto y = r.number();
      if (!y) return false;
      current.setY(*y + base.y());
      path.lineTo(current);
      return true;
    }
  }
}

// C, S, Q and T.
bool PathState::curves(char up) {
  switch (up) {
    case 'C': {
      const auto c1 = pointArg();
      // Each read depends on the one before, so p is set only when the whole set was read.
      const auto c2 = c1 ? pointArg() : std::nullopt;
      const auto p = c2 ? pointArg() : std::nullopt;
      if (!p) return false;
      path.cubicTo(*c1, *c2, *p);
      lastControl = *c2;
      current = *p;
      return true;
    }
    case 'S': {
      const auto c2 = pointArg();
      const auto p = c2 ? pointArg() : std::nullopt;
      if (!p) return false;
      path.cubicTo(mirrored('C', 'S'), *c2, *p);
      lastControl = *c2;
      current = *p;
      return true;
    }
    case 'Q': {
      const auto c = pointArg();
      const auto p = c ? pointArg() : std::nullopt;
      if (!p) return false;
      path.quadTo(*c, *p);
      lastControl = *c;
      current = *p;
      return true;
    }
    default: {
      const auto p = pointArg();
      if (!p) return false;
      const QPointF c = mirrored('Q', 'T');
      path.quadTo(c, *p);
      // The mirrored point is stored in turn, so a run of T commands keeps reflecting from one to
      // the next.
      lastControl = c;
      current = *p;
      return true;
    }
  }
}

bool PathState::arc() {
  const auto rx = r.number();
  const auto ry = rx ? r.number() : std::nullopt;
  const auto rot = ry ? r.number() : std::nullopt;
  // Flags need their own reader: number() would take "00" as a single zero.
  const auto large = rot ? r.flag() : std::nullopt;
  const auto sweep = large ? r.flag() : std::nullopt;
  const auto p = sweep ? pointArg() : std::nullopt;
  if (!p) return false;
  arcTo(path, current, *rx, *ry, *rot, *large, *sweep, *p);
  current = *p;
  return true;
}

}  // namespace

QPainterPath parseSvgPath(std::string_view data) {
  PathState s(data);
  Reader& r = s.r;
  // Each pass must consume text or leave the loop, or it would never end.
  while (!r.atEnd()) {
    if (r.atCommand()) {
      s.cmd = r.command();
    } else if (s.cmd == 0) {
      break;  // numbers before any command
    }
    const bool rel = std::islower(static_cast<unsigned char>(s.cmd)) != 0;
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(s.cmd)));
    // Set anew for each argument set, also when the letter is not repeated: "l 1 0 1 0" from (0,0)
    // ends at (2,0).
    s.base = rel ? s.current : QPointF(0, 0);
    bool ok = true;
    switch (up) {
      case 'M':
      case 'L':
      case 'H':
      case 'V': ok = s.lines(up, rel); break;
      case 'C':
      case 'S':
      case 'Q':
      case 'T': ok = s.curves(up); break;
      case 'A': ok = s.arc(); break;
      case 'Z':
        s.path.closeSubpath();
        s.current = s.start;
        break;
      default: ok = false; break;
    }
    if (!ok) break;
    s.previous = s.cmd;
    // A closepath takes no numbers: a number after it is a fault.
    if (up == 'Z' && !r.atEnd() && !r.atCommand()) break;
  }
  return s.path;
}

}  // namespace desktop
