#pragma once
// Colours as the designer stores them: 0x00BBGGRR, or a system colour of the
// desktop theme when the top bit is set (0x800000NN names theme entry NN).

#include <cstdint>

namespace forms {

using Colour = std::uint32_t;

constexpr Colour rgb(unsigned r, unsigned g, unsigned b) {
  return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}
constexpr unsigned redOf(Colour c) { return c & 0xFFu; }
constexpr unsigned greenOf(Colour c) { return (c >> 8) & 0xFFu; }
constexpr unsigned blueOf(Colour c) { return (c >> 16) & 0xFFu; }

constexpr bool isSystemColour(Colour c) { return (c & 0x80000000u) != 0; }

// The classic desktop theme, one fixed table, so that every screen and test
// sees the same shades.
Colour resolveColour(Colour c);

namespace sys {
constexpr Colour ScrollBar = 0x80000000;
constexpr Colour Desktop = 0x80000001;
constexpr Colour ActiveTitleBar = 0x80000002;
constexpr Colour InactiveTitleBar = 0x80000003;
constexpr Colour MenuBar = 0x80000004;
constexpr Colour WindowBackground = 0x80000005;
constexpr Colour WindowFrame = 0x80000006;
constexpr Colour MenuText = 0x80000007;
constexpr Colour WindowText = 0x80000008;
constexpr Colour TitleBarText = 0x80000009;
constexpr Colour ActiveBorder = 0x8000000A;
constexpr Colour InactiveBorder = 0x8000000B;
constexpr Colour ApplicationWorkspace = 0x8000000C;
constexpr Colour Highlight = 0x8000000D;
constexpr Colour HighlightText = 0x8000000E;
constexpr Colour ButtonFace = 0x8000000F;
constexpr Colour ButtonShadow = 0x80000010;
constexpr Colour GrayText = 0x80000011;
constexpr Colour ButtonText = 0x80000012;
constexpr Colour InactiveTitleBarText = 0x80000013;
constexpr Colour ButtonHighlight = 0x80000014;
constexpr Colour ButtonDarkShadow = 0x80000015;
constexpr Colour ButtonLight = 0x80000016;
constexpr Colour InfoText = 0x80000017;
constexpr Colour InfoBackground = 0x80000018;
}  // namespace sys

// The plain colours the designs name, so that every window's "white" is the
// same white. A shade that only one window uses stays with that window.
namespace plain {
constexpr Colour Black = 0x00000000;
constexpr Colour White = 0x00FFFFFF;
constexpr Colour Red = 0x000000FF;
constexpr Colour Green = 0x00008000;
constexpr Colour DarkGreen = 0x00004000;
constexpr Colour LightGreen = 0x00C0FFC0;
constexpr Colour Yellow = 0x0000FFFF;
constexpr Colour Orange = 0x000080FF;
constexpr Colour Blue = 0x00FF0000;
constexpr Colour DarkBlue = 0x00400000;
constexpr Colour LightBlue = 0x00FF8080;
constexpr Colour Magenta = 0x00FF00FF;
constexpr Colour DarkGrey = 0x00404040;
}  // namespace plain

}  // namespace forms
