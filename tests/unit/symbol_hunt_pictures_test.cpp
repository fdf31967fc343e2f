// The symbol hunt's 48 symbols: each one picture, carried by its thumbnail
// and its target picture alike, and no two of them alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "all_pictures.h"
#include "program_run.h"

namespace {

// What a symbol picture draws: its pictograms with their places, and the
// shapes of any it draws itself.
std::string drawing(const pictures::Picture& p) {
  std::string out;
  for (const auto& e : p.elements) {
    if (const auto* i = std::get_if<pictures::Icon>(&e))
      out += i->name + "@" + std::to_string(i->box.x) + "," + std::to_string(i->box.y) + ";";
    else if (const auto* path = std::get_if<pictures::Path>(&e))
      out += path->data + ";";
  }
  return out;
}

TEST(SymbolHuntPictures, EachSymbolsThumbnailAndTargetCarryTheSamePictureAndThe48Differ) {
  testing_program::ProgramRun program;
  forms::Form& f = program.open("Form4");

  const std::filesystem::path icons = std::filesystem::path(__FILE__).parent_path() / "../../assets/icons";
  std::set<std::string> ids, drawings;
  for (int s = 1; s <= 48; ++s) {
    const std::string thumbnail = f.control("Image" + std::to_string(s + 1)).picture();
    const std::string target = f.control("Image1", s - 1).picture();
    EXPECT_EQ(thumbnail, target) << "symbol " << s;
    char id[32];
    std::snprintf(id, sizeof id, "symbol-hunt/symbol-%02d", s);
    EXPECT_EQ(thumbnail, id);
    ids.insert(thumbnail);

    const pictures::Picture* p = pictures::catalogue().find(thumbnail);
    ASSERT_NE(p, nullptr) << thumbnail;
    const std::string d = drawing(*p);
    EXPECT_FALSE(d.empty()) << thumbnail;
    drawings.insert(d);
    for (const auto& e : p->elements) {
      if (const auto* i = std::get_if<pictures::Icon>(&e)) {
        EXPECT_TRUE(std::filesystem::is_regular_file(icons / (i->name + ".svg"))) << i->name;
      }
    }
  }
  EXPECT_EQ(ids.size(), 48u);
  EXPECT_EQ(drawings.size(), 48u);
}

}  // namespace
