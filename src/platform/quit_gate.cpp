/*
 * Tracks one question to the main page on behalf of every quit and restart waiting for it. The
 * first request has the page asked and later ones join, until settle clears the round trip, the
 * limit and the user prompt and tells the restarts. Round trips and limits draw their tickets from
 * one counter, so a late reply to a settled question matches nothing.
 */
#include "platform/quit_gate.hpp"

#include <utility>

namespace fq::platform {

QuitGate::Next QuitGate::request(int code, Asker asker) {
  const bool joins = asking();
  // A system's end outranks a user's quit already under way; a user's never lowers it.
  if (!quit_ || asker == Asker::system) asker_ = asker;
  // The first exit code stands: a request with 3 that joins one with 0 still ends with 0.
  if (!quit_) quit_ = code;
  return joins ? Next::wait : Next::ask_page;
}

QuitGate::Next QuitGate::request_restart(RestartAnswer answer) {
  const bool joins = asking();
  restarts_.push_back(std::move(answer));
  return joins ? Next::wait : Next::ask_page;
}

void QuitGate::answered(bool leave) {
  question_open_ = false;
  if (leave) return;
  quit_.reset();
  settle(false);
}

std::optional<int> QuitGate::page_closed() {
  const auto code = std::exchange(quit_, std::nullopt);
  settle(!code);
  return code;
}

std::optional<unsigned> QuitGate::view_closing() {
  if (!asking() || round_trip_) return std::nullopt;
  round_trip_ = ++last_ticket_;
  return round_trip_;
}

void QuitGate::question_shown() {
  question_open_ = true;
}

std::optional<int> QuitGate::page_answered(unsigned ticket) {
  if (round_trip_ != ticket) return std::nullopt;
  round_trip_.reset();
  if (question_open_ || !asking()) return std::nullopt;
  return page_closed();
}

std::optional<unsigned> QuitGate::start_limit() {
  if (!quit_ || limit_ || (asking_user_ && asker_ == Asker::user)) return std::nullopt;
  limit_ = ++last_ticket_;
  return limit_;
}

QuitGate::Unanswered QuitGate::limit_passed(unsigned ticket) {
  if (limit_ != ticket) return Unanswered::nothing;
  limit_.reset();
  // A page that put its own question to the user did answer: the user decides.
  if (!quit_ || question_open_) return Unanswered::nothing;
  if (asker_ == Asker::system) return Unanswered::end;
  asking_user_ = true;
  return Unanswered::ask_user;
}

std::optional<int> QuitGate::quit_anyway(bool quit) {
  // The flag is cleared whatever the answer, so a second answer to the same prompt gives none.
  if (!std::exchange(asking_user_, false) || !quit) return std::nullopt;
  return page_closed();
}

void QuitGate::settle(bool restart) {
  round_trip_.reset();
  limit_.reset();
  asking_user_ = false;
  // The list is emptied before its callbacks run, so a restart requested from one of them is kept
  // for a new question.
  for (const auto& answer : std::exchange(restarts_, {})) answer(restart);
}

}  // namespace fq::platform
