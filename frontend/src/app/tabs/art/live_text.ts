// The live card's subtitle: per store its image count or that it could not be read, and its version.
import { STORE_NAMES } from "../../../lib/listing_checks/finding";
import { page_text } from "../../../texts/page_text";
import type { LiveStore } from "./art_data";

export function store_display_name(store: string): string {
  return store === "apple" ? STORE_NAMES.apple : STORE_NAMES.play;
}

export function live_subtitle(stores: readonly LiveStore[]): string {
  return stores
    .map((entry) => {
      const count = entry.ok ? page_text("art.liveCount", { count: entry.images ?? 0 }) : page_text("art.liveFailed");
      const version = entry.version ? ` · ${entry.version}` : "";
      return `${store_display_name(entry.store)}: ${count}${version}`;
    })
    .join(" · ");
}
