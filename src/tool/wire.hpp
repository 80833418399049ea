#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "util/locked.hpp"
#include "util/secret_texts.hpp"

namespace fq::tool {

inline constexpr std::string_view kStoppedMessage = "the ferroquill sidecar stopped";

// One open request: where its outcome goes, and when the tool last showed that it works on it
// (the request was made, a progress line of its own came, or part of any line arrived).
struct PendingRequest {
  std::promise<nlohmann::json> reply;
  std::chrono::steady_clock::time_point heard = std::chrono::steady_clock::now();
  std::size_t lines_in_work = 0;
};

// Set once the child is the one the program shows as running: a child whose start failed ends
// without a word to anyone.
struct EndNotice {
  bool ended = false;
  std::function<void()> tell;
};

// What one child's requests share with its reader threads and with job cancellation. The reader
// holds this and never the Sidecar itself: letting go of the last Sidecar handle must still
// close the tool's input so that it can end.
struct Wire {
  // Open requests by id; the reader completes each with the reply's result, or with a
  // ToolError as the exception.
  util::Locked<std::map<std::uint64_t, PendingRequest>> pending;
  // The job name of every open request that has one.
  util::Locked<std::map<std::uint64_t, std::string>> jobs;
  // The jobs whose requests were cancelled lately, newest last: a job's requests made after its
  // cancellation (the reads of a portfolio run still waiting for their turn) fail at once
  // instead of running. Job names are made anew for every run, so a short memory is enough.
  util::Locked<std::deque<std::string>> cancelled_jobs;
  // The key texts sent to this child: cut out of every reply, progress notice and log line its
  // output turns into, since a tool may echo what it was given.
  util::Locked<util::SecretTexts> secrets;
  // Set from the start; cleared by sidecar_stop or by the reader when the child ends.
  std::atomic<bool> alive{true};
  // Who hears of the child's end, and whether it came.
  util::Locked<EndNotice> end_notice;
  // Ready once the reader has logged the end and failed every open request.
  std::promise<void> ended;
  std::shared_future<void> ended_future = ended.get_future().share();
};

// Takes the open request `id` out of the table, to be completed outside the lock; none when its
// reply or its failure came first.
inline std::optional<std::promise<nlohmann::json>> take_pending(Wire& wire, std::uint64_t id) {
  auto pending = wire.pending.lock();
  const auto entry = pending->find(id);
  if (entry == pending->end()) return std::nullopt;
  std::promise<nlohmann::json> waiting = std::move(entry->second.reply);
  pending->erase(entry);
  return waiting;
}

// Runs `tell` once the child has ended: at once when it already has.
inline void tell_end_to(Wire& wire, std::function<void()> tell) {
  {
    auto notice = wire.end_notice.lock();
    if (!notice->ended) {
      notice->tell = std::move(tell);
      return;
    }
  }
  tell();
}

// The child has ended: whoever asked hears of it, outside the lock.
inline void announce_end(Wire& wire) {
  std::function<void()> tell;
  {
    auto notice = wire.end_notice.lock();
    notice->ended = true;
    tell = std::move(notice->tell);
  }
  if (tell) tell();
}

// Part of a line came: the tool is sending, although whose answer it is shows only once the line
// is whole. Every open request counts as heard, so that a long answer written slowly is not taken
// for silence.
inline void note_everyone_heard(Wire& wire) {
  const auto now = std::chrono::steady_clock::now();
  for (auto& [id, request] : *wire.pending.lock()) request.heard = now;
}

}  // namespace fq::tool
