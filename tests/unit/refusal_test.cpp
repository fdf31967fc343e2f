// A refused press: the message and the control that shows it, and the
// reading of a box as a whole 16-bit number.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "common/refusal.h"
#include "test_windows.h"

namespace {

// Builds one window with two notices, so that both ways of showing a refusal are tried: inFrame
// writes into Label1 and shows Frame1 around it, while alone writes into Label2 and shows that
// label itself. Label2 starts hidden with the caption "old", which lets a test tell an untouched
// notice from a written one.
struct NoticeWindow {
  testing_windows::Harness h;
  // Declared after the harness and so destroyed before it, since both are built on its window.
  std::unique_ptr<common::Refusal> inFrame, alone;
  NoticeWindow() {
    h.window("Form1", [](testing_windows::LambdaForm&, forms::Design& d) {
      d.textBox("Text1").rect(0, 0, 500, 300).text("12");
      d.label("Label2").rect(0, 400, 2000, 300).caption("old").hidden();
      d.frame("Frame1").rect(0, 800, 3000, 1000).hidden();
      auto in = d.inside("Frame1");
      d.label("Label1").rect(100, 300, 2800, 600);
    });
    h.start();
    inFrame = std::make_unique<common::Refusal>(h.form("Form1"), "Label1", "Frame1");
    alone = std::make_unique<common::Refusal>(h.form("Form1"), "Label2");
  }
  forms::Control& c(const char* name) { return h.form("Form1").control(name); }
};

TEST(Refusal, TheMessageGoesToItsLabelAndTheFrameOrTheLabelItselfShowsIt) {
  NoticeWindow w;
  w.inFrame->show("Partita 3: valori troppo grandi.");
  EXPECT_EQ(w.c("Label1").caption(), "Partita 3: valori troppo grandi.");
  EXPECT_TRUE(w.c("Frame1").visible());
  w.alone->notAWholeNumber("Filtro 3, riga 2");
  EXPECT_EQ(w.c("Label2").caption(), "Filtro 3, riga 2: scrivi un numero intero.");
  EXPECT_TRUE(w.c("Label2").visible());
  w.inFrame->hide();
  w.alone->hide();
  EXPECT_FALSE(w.c("Frame1").visible());
  EXPECT_FALSE(w.c("Label2").visible());
  // Hiding changes only what is seen: the last message stays in the caption.
  EXPECT_EQ(w.c("Label2").caption(), "Filtro 3, riga 2: scrivi un numero intero.");
}

TEST(Refusal, ABoxIsReadAsAWholeSixteenBitNumberOrNamedAndLeftUnread) {
  // The 16-bit edges are -32768, accepted here with spaces around it, and 32768, the first value
  // past the top. A comma or a point refuses the text.
  const std::pair<const char*, bool> cases[] = {
      {"12", true}, {" -32768 ", true}, {"32768", false}, {"7,5", false}, {"1.5", false}, {"", false}, {"tre", false}};
  for (const auto& [text, readable] : cases) {
    const bool tooLarge = std::string(text) == "32768";
    // A fresh window for each text, so a notice shown for one cannot pass for the next.
    NoticeWindow w;
    w.c("Text1").setText(text);
    // No text here reads as 99, so finding it afterwards shows that a refusal stored nothing.
    std::int16_t value = 99;
    EXPECT_EQ(w.alone->readWhole(w.c("Text1"), value, "Segni X, massimo"), readable) << text;
    EXPECT_EQ(w.c("Label2").visible(), !readable) << text;
    if (readable) {
      // stoi skips the leading space and stops at the trailing one, so " -32768 " gives -32768.
      EXPECT_EQ(value, std::stoi(text)) << text;
      EXPECT_EQ(w.c("Label2").caption(), "old");
    } else {
      EXPECT_EQ(value, 99) << text;
      // A whole number past 16 bits is told the range, not to write a whole number.
      EXPECT_EQ(w.c("Label2").caption(), tooLarge ? "Segni X, massimo: scrivi un numero intero da -32768 a 32767."
                                                  : "Segni X, massimo: scrivi un numero intero.");
    }
  }
}

}  // namespace
