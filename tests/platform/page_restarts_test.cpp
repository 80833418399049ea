#include "platform/page_restarts.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fq::platform {
namespace {

using Next = PageRestarts::Next;
using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(PageRestarts, ReloadsAtMostOnceAMinute) {
  struct Case {
    const char* name;
    std::vector<milliseconds> ends;  // when the page ended, from the first end
    std::vector<Next> expected;
  };
  const std::vector<Case> cases = {
      {"a first end reloads", {milliseconds(0)}, {Next::reload}},
      {"an end within the minute gives up",
       {milliseconds(0), milliseconds(59'999)},
       {Next::reload, Next::give_up}},
      {"an end a minute after the reload reloads",
       {milliseconds(0), seconds(60)},
       {Next::reload, Next::reload}},
      {"giving up keeps the minute counted from the reload",
       {milliseconds(0), seconds(30), seconds(60), seconds(61)},
       {Next::reload, Next::give_up, Next::reload, Next::give_up}},
      {"every reload starts a new minute",
       {milliseconds(0), seconds(70), seconds(129), seconds(131)},
       {Next::reload, Next::reload, Next::give_up, Next::reload}},
  };
  const PageRestarts::Clock::time_point start{seconds(1000)};
  for (const Case& c : cases) {
    PageRestarts restarts;
    std::vector<Next> got;
    for (const milliseconds end : c.ends) got.push_back(restarts.page_ended(start + end));
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace fq::platform
