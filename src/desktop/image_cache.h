#pragma once
// The rendered pictures kept for painting, by id and device size, within a
// budget of memory that counts the pictures still on their way to it too.

#include <QImage>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace desktop {

// The least recently used picture is dropped first once they hold more than
// the budget; the last one put is always kept.
class ImageCache {
 public:
  QImage* find(const std::string& key);
  void put(const std::string& key, QImage img);
  // Bytes of pictures rendered, or being rendered, for the cache that it
  // does not hold yet: they count against the budget until they come, or
  // are given up.
  void expect(qsizetype bytes);
  void arrived(qsizetype bytes);
  void clear();

  static constexpr qsizetype kBudget = qsizetype{384} * 1024 * 1024;

 private:
  void keepWithinBudget();

  std::list<std::pair<std::string, QImage>> order_;
  std::unordered_map<std::string, std::list<std::pair<std::string, QImage>>::iterator> index_;
  qsizetype bytes_ = 0;
  qsizetype expected_ = 0;
};

}  // namespace desktop
