#include "platform/unanswered_page_question.hpp"

#include <utility>

namespace fq::platform {

// The page that knows the user's language is the one that does not answer: both languages, as
// the program speaks them. Waiting is the safe choice: the default, and what
// closing the question means.
MessageDialog unanswered_page_question(std::optional<std::string> parent) {
  return {"The window does not answer / Pencere yanıt vermiyor",
          "The window does not answer. Quit anyway? Changes it has not saved are lost.\n\n"
          "Pencere yanıt vermiyor. Yine de çıkılsın mı? Kaydedilmemiş değişiklikler kaybolur.",
          "Quit anyway / Yine de çık", "Wait / Bekle", std::move(parent)};
}

}  // namespace fq::platform
