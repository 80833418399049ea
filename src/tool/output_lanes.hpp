#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

#include "platform/shell.hpp"
#include "tool/line_owner.hpp"
#include "tool/tool_line.hpp"
#include "tool/wire.hpp"

namespace fq::tool {

// A line this long is read and cleaned of key texts on a thread of its own. Reading a big
// answer (an image's data runs to tens of megabytes) takes long, and the answers written after
// it would wait for it on the one thread that reads the output.
inline constexpr std::size_t kHandOffLineBytes = std::size_t{1} << 20;

// Where the lines of the tool's output go, one at a time from its reader. A short line is read
// on the spot and goes to its request or to the main window at once, unless an earlier line of
// the same owner is still being read: it then waits behind that. Lines handed over are read
// one after another on the lanes' own thread, and the lines waiting behind them go on in order.
// So each request hears its lines in the order the tool wrote them, and no request waits for a
// big line of another.
class OutputLanes {
 public:
  // `held_bytes`: how much of handed-over lines not yet read may be held at once; past that the
  // reader waits, as the tool waits on its full pipe.
  OutputLanes(Wire& wire, platform::Shell* shell, std::size_t held_bytes);
  // Waits until every line handed over has gone on.
  ~OutputLanes();
  OutputLanes(const OutputLanes&) = delete;
  OutputLanes& operator=(const OutputLanes&) = delete;

  // A whole line of the output, line feed included.
  void take(std::string_view line);

 private:
  // A line still to be read, or one read already that waits behind one.
  struct Waiting {
    std::variant<std::string, ToolLine> line;
    std::optional<LineOwner> owner;  // none: everyone's
  };

  bool must_wait(const LineOwner& owner) const;
  void enqueue(Waiting waiting);
  void hand_over(std::string_view line);
  void run();
  void finish(const Waiting& waiting);

  Wire& wire_;
  platform::Shell* shell_;
  std::size_t held_bytes_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Waiting> queue_;
  std::map<LineOwner, std::size_t> waiting_by_owner_;
  std::size_t waiting_for_everyone_ = 0;
  std::size_t unread_bytes_ = 0;
  bool closing_ = false;
  std::thread worker_;
};

}  // namespace fq::tool
