/*
 * Checks that Each hands elements to its action in order and by reference, and copes with having
 * no action or no elements.
 */
#include "game/core/Extensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

TEST(ExtensionsTest, EachCallsTheActionOnEveryElementInOrderAndMayChangeThem) {
  std::vector<int> values{3, 1, 2};
  std::vector<int> seen;
  game::Extensions::Each(values, std::function<void(int&)>([&](int& value) {
                           seen.push_back(value);
                           // Changes the element after noting it; were a copy passed in, values
                           // would stay 3, 1, 2.
                           value *= 10;
                         }));
  EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(values, (std::vector<int>{30, 10, 20}));

  std::list<std::string> names{"a", "b"};
  std::string joined;
  game::Extensions::Each(names, std::function<void(std::string&)>([&](std::string& name) { joined += name; }));
  EXPECT_EQ(joined, "ab");
}

TEST(ExtensionsTest, EachWithAnEmptyActionOrAnEmptySequenceDoesNothing) {
  std::vector<int> values{1, 2};
  // Calling an empty std::function throws, so Each has to test the action before using it.
  game::Extensions::Each(values, std::function<void(int&)>{});
  EXPECT_EQ(values, (std::vector<int>{1, 2}));

  std::vector<int> none;
  int calls = 0;
  game::Extensions::Each(none, std::function<void(int&)>([&](int&) { ++calls; }));
  EXPECT_EQ(calls, 0);
}

}  // namespace
