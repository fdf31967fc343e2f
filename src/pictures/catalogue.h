#pragma once
// A catalogue of pictures by id. Each subsystem adds its own pictures, the
// program joins them all (all_pictures.h); windows name them in their design
// tables.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/picture.h"

namespace pictures {

class Catalogue {
 public:
  // An id added twice is a programming error and throws.
  void add(Picture p);
  const Picture* find(std::string_view id) const;
  std::vector<std::string> ids() const;

 private:
  std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace pictures
