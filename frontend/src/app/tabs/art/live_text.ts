// The live card's subtitle: per store its image count or that it could not be read, and its version.
import { page_text } from "../../../texts/page_text";
import type { LiveStore } from "./art_data";

const STORE_LABEL = { apple: "App Store: ", play: "Google Play: " } as const;

export function store_display_name(store: string): string {
  return store === "apple" ? "App Store" : "Google Play";
}

export function live_subtitle(stores: readonly LiveStore[]): string {
  return stores
    .map((entry) => {
      const count = entry.ok ? page_text("art.liveCount", { count: entry.images ?? 0 }) : page_text("art.liveFailed");
      const version = entry.version ? ` · ${entry.version}` : "";
      return `${STORE_LABEL[entry.store] ?? STORE_LABEL.play}${count}${version}`;
    })
    .join(" · ");
}
