/*
 * Finds a method by name in the announced list and maps its kind text to a class through a fixed
 * table.
 */
#include "tool/method_class.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace fq::tool {

MethodClass method_class(const std::vector<MethodInfo>& methods, std::string_view method) {
  const auto found = std::find_if(methods.begin(), methods.end(),
                                  [&](const MethodInfo& info) { return info.method == method; });
  if (found == methods.end()) return MethodClass::unknown;
  static constexpr std::array<std::pair<std::string_view, MethodClass>, 7> kKinds = {{
      {"read", MethodClass::read},
      {"write", MethodClass::write},
      {"system", MethodClass::system},
      {"portfolio", MethodClass::portfolio},
      {"session", MethodClass::session},
      {"account", MethodClass::account},
      {"owner", MethodClass::owner},
  }};
  // The size of kKinds must equal its entries: a spare slot would map an empty kind to `read`.
  for (const auto& [kind, method_kind] : kKinds) {
    if (found->kind == kind) return method_kind;
  }
  // "Read" ends here too, as the comparison is exact.
  return MethodClass::unknown;
}

}  // namespace fq::tool
