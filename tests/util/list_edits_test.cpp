#include "util/list_edits.hpp"

#include <gtest/gtest.h>

namespace fq::util {
namespace {

struct Item {
  std::string id;
  int n = 0;
  bool operator==(const Item&) const = default;
};

TEST(ListEdits, RemoveEveryExactMatchAndKeepTheOrder) {
  std::vector<std::string> texts = {"app:a", "x", "app:a", "App:a", "app:a ", "y"};
  util::remove_string(texts, "app:a");
  EXPECT_EQ(texts, (std::vector<std::string>{"x", "App:a", "app:a ", "y"}));

  std::vector<Item> items = {{"1", 1}, {"2", 2}, {"1", 3}, {"3", 4}};
  util::remove_by_id(items, "1");
  EXPECT_EQ(items, (std::vector<Item>{{"2", 2}, {"3", 4}}));
  util::remove_by_id(items, "missing");
  EXPECT_EQ(items.size(), 2u);
}

}  // namespace
}  // namespace fq::util
