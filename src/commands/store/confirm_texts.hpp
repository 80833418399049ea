#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "tool/method_class.hpp"
#include "tool/method_info.hpp"

namespace fq::commands {

// What the confirmation dialog of a write shows.
struct ConfirmDialog {
  std::string title;
  std::string message;
  std::string ok_label;
  bool operator==(const ConfirmDialog&) const = default;
};

struct ConfirmLabels {
  std::string title;
  std::string ok_label;
  bool operator==(const ConfirmLabels&) const = default;
};

// What the user is about to decide: the method, the app and what the change reaches. Owner
// methods say that the decision is the user's; every other class reads as a write.
std::string confirm_message(const tool::MethodInfo& info, tool::MethodClass method_kind,
                            std::string_view app_name);

ConfirmLabels confirm_labels(tool::MethodClass method_kind, std::string_view method_title);

// The dialog of "console.fill", from the form data of its dry run: the fields the tool fills and
// the ones left to the user, cut to fit a dialog.
ConfirmDialog console_form_dialog(std::string_view app_name, const nlohmann::json& form);

// The dialog for a dry run that went well: the console form for "console.fill", else the
// method's message followed by the dry run's command and the end of its output.
ConfirmDialog confirm_dialog(const tool::MethodInfo& info, tool::MethodClass method_kind,
                             std::string_view app_name, const nlohmann::json& dry_run);

}  // namespace fq::commands
