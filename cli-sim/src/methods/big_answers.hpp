#pragma once

#include <nlohmann/json.hpp>

#include "methods/method_catalog.hpp"
#include "rpc/switches.hpp"

namespace fq::clisim {

// A read's result made as big as the switches ask (FERROQUILL_SIM_BIG_LISTS,
// FERROQUILL_SIM_BIG_TEXT); other methods' results and failed reads stay as they are.
void grow_answer(nlohmann::json& result, const MethodDeclaration& declared,
                 const Switches& switches);

}  // namespace fq::clisim
