// The program's renderer: pictures asked together are those rendered one by
// one, and a render that fails leaves the grey stand-in, said once, or is
// passed on to the one who asked.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "all_pictures.h"
#include "desktop/miniature.h"
#include "desktop/picture_painter.h"
#include "desktop/picture_renderer.h"

using namespace pictures;

namespace {

// The largest difference of one colour channel between two pictures of one
// size; 256 when their sizes differ.
int largestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format() || a.isNull() || a.depth() != 32) return 256;
  int most = 0;
  const auto bytes = static_cast<std::size_t>(a.width()) * 4;
  for (int y = 0; y < a.height(); ++y) {
    const uchar* p = a.constScanLine(y);
    const uchar* q = b.constScanLine(y);
    for (std::size_t i = 0; i < bytes; ++i) most = std::max(most, std::abs(p[i] - q[i]));
  }
  return most;
}

}  // namespace

TEST(PictureRenderer, PicturesRenderedTogetherAreThoseRenderedOneByOne) {
  // Every picture at once, side by side on the threads, miniatures of
  // windows among them; then each alone. Text drawn with glyphs cached
  // afresh may differ in its antialiasing by a few levels, nothing more.
  std::vector<std::pair<std::string, QSize>> all;
  for (const std::string& id : pictures::catalogue().ids()) all.emplace_back(id, *desktop::naturalSize(id));
  all.push_back(all.front());  // asked twice, rendered once
  const desktop::PictureRenderer threads;
  std::vector<desktop::RenderRequest> asked;
  for (const auto& [id, size] : all) asked.push_back({id, size});
  desktop::takeWindowShotsFor(asked);
  desktop::PictureRenderer::current().render(all);
  std::vector<QImage> together;
  for (const auto& [id, size] : all) together.push_back(desktop::pictureImage(id, size));
  desktop::PictureRenderer::current().clear();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const QImage alone = desktop::pictureImage(all[i].first, all[i].second);
    EXPECT_LE(largestDifference(together[i], alone), 48) << all[i].first;
  }
}

namespace {

// While one lives, every render of one picture fails.
struct FailingRenders {
  explicit FailingRenders(std::string_view id) { desktop::PictureRenderer::failRendersOf(id); }
  ~FailingRenders() { desktop::PictureRenderer::failRendersOf({}); }
  FailingRenders(const FailingRenders&) = delete;
  FailingRenders& operator=(const FailingRenders&) = delete;
};

// Pictures of the catalogue drawn of themselves, with no window or other
// picture in them.
std::vector<std::string> plainPictures(std::size_t count) {
  std::vector<std::string> out;
  for (const std::string& id : catalogue().ids()) {
    const auto& elements = catalogue().find(id)->elements;
    if (std::none_of(elements.begin(), elements.end(), [](const Element& e) {
          return std::holds_alternative<WindowShot>(e) || std::holds_alternative<Nested>(e);
        }))
      out.push_back(id);
    if (out.size() == count) break;
  }
  return out;
}

// The grey face of a picture that cannot be shown, plain, at that size.
bool isStandIn(const QImage& img, QSize device) {
  if (img.size() != device) return false;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != qRgb(0xE8, 0xE8, 0xE8)) return false;
  return true;
}

}  // namespace

// A render that throws on one of the kept threads: its job is done with the
// grey stand-in, waited for as often as wanted, and said once.
TEST(PictureRenderer, ARenderFailingOnAPictureThreadLeavesTheGreyStandIn) {
  // One not failed before in this run, run again or not: its one message
  // is this test's.
  static std::size_t runs = 0;
  ++runs;
  const std::string id = plainPictures(runs).at(runs - 1);
  const QSize size = *desktop::naturalSize(id);
  desktop::PictureRenderer::current().clear();
  const desktop::PictureRenderer threads;
  const FailingRenders failing(id);
  const std::size_t failed = desktop::PictureRenderer::failedRenders();
  testing::internal::CaptureStderr();
  // Left to the threads, and failed there before it is wanted.
  desktop::PictureRenderer::current().render({{id, size}}, 2.0, true);
  desktop::PictureRenderer::current().releaseHeld();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (desktop::PictureRenderer::failedRenders() == failed && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const QImage shown = desktop::pictureImage(id, size, 2.0);
  EXPECT_TRUE(isStandIn(shown, size * 2));
  EXPECT_EQ(shown.devicePixelRatio(), 2.0);
  EXPECT_EQ(desktop::pictureImage(id, size, 2.0), shown);
  EXPECT_EQ(desktop::PictureRenderer::failedRenders(), failed + 1);
  // Asked again once the cache is cleared and wanted at once, rendered here
  // or on a thread: failed again, not said again.
  desktop::PictureRenderer::current().clear();
  desktop::PictureRenderer::current().render({{id, size}}, 2.0, true);
  EXPECT_TRUE(isStandIn(desktop::pictureImage(id, size, 2.0), size * 2));
  EXPECT_EQ(desktop::PictureRenderer::failedRenders(), failed + 2);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "girolandia: l'immagine \"" + id +
                      "\" non si può disegnare: guasto voluto da una prova; al suo posto un riquadro grigio\n");
  desktop::PictureRenderer::current().clear();
}

// Without the kept threads, the pictures wanted together are rendered one
// after the other on this thread, and the failure reaches the one who
// asked; nothing of it is kept.
TEST(PictureRenderer, ARenderFailingWithoutPictureThreadsIsPassedOn) {
  const std::vector<std::string> ids = plainPictures(4);
  ASSERT_EQ(ids.size(), 4u);
  std::vector<std::pair<std::string, QSize>> wanted;
  for (const std::string& id : ids) wanted.emplace_back(id, *desktop::naturalSize(id));
  desktop::PictureRenderer::current().clear();
  {
    const FailingRenders failing(ids[1]);
    EXPECT_ANY_THROW(desktop::PictureRenderer::current().render(wanted));
  }
  const QImage later = desktop::pictureImage(ids[1], wanted[1].second);
  EXPECT_FALSE(later.isNull());
  EXPECT_FALSE(isStandIn(later, wanted[1].second));
  desktop::PictureRenderer::current().clear();
}
