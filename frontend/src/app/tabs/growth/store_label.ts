// The growth reads name their stores "apple" and "play"; the page writes the stores' names and
// each store's own words for the funnel's reach and installs.
import { page_text } from "../../../texts/page_text";
import { store_name } from "../../../ui/store_name";
import type { GrowthStore } from "./growth_data";

export const growth_store_name = (store: GrowthStore) => store_name(store === "apple" ? "ios" : "android");

export const reach_label = (store: GrowthStore) => page_text(store === "apple" ? "gr.impressions" : "gr.visitors");

export const installs_label = (store: GrowthStore) => page_text(store === "apple" ? "gr.downloads" : "gr.acquisitions");
