// The least-recently-used cache of rendered pictures.
#include "desktop/image_cache.h"

#include <algorithm>

namespace desktop {

// The pointer leads into the list's own node and holds until put, expect or clear drops that
// entry.
QImage* ImageCache::find(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // Splicing relinks the node without moving the picture, so the iterator kept in index_ stays
  // valid.
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->second;
}

void ImageCache::put(const std::string& key, QImage img) {
  bytes_ += img.sizeInBytes();
  order_.emplace_front(key, std::move(img));
  index_[key] = order_.begin();
  keepWithinBudget();
}

void ImageCache::expect(qsizetype bytes) {
  expected_ += bytes;
  keepWithinBudget();
}

// Stops at zero: clear() forgets expected bytes whose arrival may still be told afterwards.
void ImageCache::arrived(qsizetype bytes) { expected_ = std::max<qsizetype>(0, expected_ - bytes); }

void ImageCache::keepWithinBudget() {
  while (bytes_ + expected_ > kBudget && order_.size() > 1) {
    // Size and key are read from the last entry before pop_back destroys it.
    bytes_ -= order_.back().second.sizeInBytes();
    index_.erase(order_.back().first);
    order_.pop_back();
  }
}

void ImageCache::clear() {
  order_.clear();
  index_.clear();
  bytes_ = 0;
  expected_ = 0;
}

}  // namespace desktop
