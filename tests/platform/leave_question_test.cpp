#include "platform/leave_question.hpp"

#include <gtest/gtest.h>

#include <string>

// The main page words the question before it is left in its own language; the program asks it
// in its dialog as given, and in its own words whenever the page's value is not such a question.
namespace fq::platform {
namespace {

const MessageDialog kProgramWords{"Leave this page?", "Changes you made may not be saved.", "Leave",
                                  "Stay", std::nullopt};

struct Case {
  const char* what;
  std::string page_value;
  MessageDialog asked;
};

class LeaveQuestion : public ::testing::TestWithParam<Case> {};

TEST_P(LeaveQuestion, AsksThePagesQuestionOrItsOwn) {
  EXPECT_EQ(leave_question(GetParam().page_value), GetParam().asked) << GetParam().what;
}

const std::string kTurkish =
    R"({"title": "Kaydedilmemiş değişiklikler silinsin mi?", "message": "Star Run içinde )"
    R"(kaydetmediğiniz değişiklikler devam ederseniz kaybolur.", "leave": "Sil", "stay": "Vazgeç"})";

INSTANTIATE_TEST_SUITE_P(
    PageValues, LeaveQuestion,
    ::testing::Values(
        Case{"the page's question, in Turkish",
             kTurkish,
             {"Kaydedilmemiş değişiklikler silinsin mi?",
              "Star Run içinde kaydetmediğiniz değişiklikler devam ederseniz kaybolur.", "Sil",
              "Vazgeç", std::nullopt}},
        Case{"texts trimmed",
             R"({"title": " Discard? ", "message": "Lost.\n", "leave": "Discard", "stay": "Stay"})",
             {"Discard?", "Lost.", "Discard", "Stay", std::nullopt}},
        Case{"a bare objection", "", kProgramWords},
        Case{"another page's text", "x", kProgramWords},
        Case{"a JSON value that is no object", R"(["Discard?"])", kProgramWords},
        Case{"a text missing", R"({"title": "Discard?", "message": "Lost.", "leave": "Discard"})",
             kProgramWords},
        Case{"a text blank",
             R"({"title": "Discard?", "message": " ", "leave": "Discard", "stay": "Stay"})",
             kProgramWords},
        Case{"a text that is no text",
             R"({"title": "Discard?", "message": "Lost.", "leave": 1, "stay": "Stay"})",
             kProgramWords},
        Case{"a text too long for a dialog",
             R"({"title": "Discard?", "message": ")" + std::string(1001, 'a') +
                 R"(", "leave": "Discard", "stay": "Stay"})",
             kProgramWords},
        Case{
            "a value nested past any question",
            R"({"title": "Discard?", "message": "Lost.", "leave": "Discard", "stay": "Stay", "x": )" +
                std::string(200000, '[') + std::string(200000, ']') + "}",
            kProgramWords},
        Case{"a text that is not UTF-8",
             "{\"title\": \"Discard\xff?\", \"message\": \"Lost.\", \"leave\": \"Discard\", "
             "\"stay\": \"Stay\"}",
             kProgramWords}));

}  // namespace
}  // namespace fq::platform
