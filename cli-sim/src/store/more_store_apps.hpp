#pragma once

#include "store/sample_store.hpp"

namespace fq::clisim {

// A big portfolio of apps that have no folder (FERROQUILL_SIM_STORE_APPS): every store key that
// signs in gets `per_key` apps of its own on its one store, copies of the stored Word Garden with
// the copy's number in their name and store ids, so none pairs with a folder or with another copy.
void add_store_only_apps(StoreApps& store, const Accounts& accounts, int per_key);

}  // namespace fq::clisim
