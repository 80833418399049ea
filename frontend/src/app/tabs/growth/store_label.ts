// The growth reads name their stores "apple" and "play"; the page writes the stores' names.
import { store_name } from "../../../ui/store_name";
import type { GrowthStore } from "./growth_data";

export const growth_store_name = (store: GrowthStore) => store_name(store === "apple" ? "ios" : "android");
