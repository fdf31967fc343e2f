// The cache of rendered pictures: the least recently used dropped first past
// the budget, which counts the pictures still on their way to it.
#include <gtest/gtest.h>

#include <QImage>

#include "desktop/image_cache.h"

namespace {

using desktop::ImageCache;

QImage picture(int side) {
  QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  return img;
}

TEST(ImageCache, TheLeastRecentlyUsedGoesFirstPastTheBudget) {
  ImageCache cache;
  // Room left for three small pictures.
  const qsizetype small = picture(100).sizeInBytes();
  cache.expect(ImageCache::kBudget - 3 * small);
  for (const char* key : {"a", "b", "c"}) cache.put(key, picture(100));
  ASSERT_NE(cache.find("a"), nullptr);  // now the most recently used
  cache.put("d", picture(100));
  EXPECT_NE(cache.find("a"), nullptr);
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_NE(cache.find("c"), nullptr);
  EXPECT_NE(cache.find("d"), nullptr);
}

TEST(ImageCache, PicturesOnTheirWayCountAgainstTheBudget) {
  ImageCache cache;
  cache.put("a", picture(100));
  cache.put("b", picture(100));
  // Pictures held for the windows behind, as large as the whole budget:
  // all but the last one put go.
  cache.expect(ImageCache::kBudget);
  EXPECT_EQ(cache.find("a"), nullptr);
  EXPECT_NE(cache.find("b"), nullptr);
  // Once they have come (and are put, or given up), they no longer count.
  cache.arrived(ImageCache::kBudget);
  cache.put("c", picture(100));
  EXPECT_NE(cache.find("b"), nullptr);
  EXPECT_NE(cache.find("c"), nullptr);
}

}  // namespace
