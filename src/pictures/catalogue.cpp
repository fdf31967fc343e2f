/*
 * Keeps pictures in a map by id. The pointers find gives out, null for an unknown id, stay valid
 * while more pictures are added, and ids come back in sorted order.
 */
#include "pictures/catalogue.h"

#include <stdexcept>

namespace pictures {

void Catalogue::add(Picture p) {
  if (pictures_.count(p.id)) throw std::logic_error("picture " + p.id + " added twice");
  // The key takes its own copy, so the stored picture still carries its id.
  std::string id = p.id;
  pictures_.emplace(std::move(id), std::move(p));
}

const Picture* Catalogue::find(std::string_view id) const {
  const auto it = pictures_.find(id);
  return it == pictures_.end() ? nullptr : &it->second;
}

std::vector<std::string> Catalogue::ids() const {
  std::vector<std::string> out;
  for (const auto& [id, p] : pictures_) out.push_back(id);
  return out;
}

}  // namespace pictures
