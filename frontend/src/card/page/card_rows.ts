// Pure pieces of the card's rows, kept apart from the view so they test without a DOM.
import { page_text } from "../../texts/page_text";
import type { CardSnapshot, StoreName } from "../api/card_snapshot";

type Release = CardSnapshot["releases"][number];

/** The first letters of the first two words, split at white space only; "?" for an empty name. */
export function card_initials(name: string): string {
  const words = name.split(/\s+/).filter((word) => word !== "").slice(0, 2);
  const letters = words.map((word) => (Array.from(word)[0] ?? "").toUpperCase()).join("");
  return letters || "?";
}

export function store_label(store: StoreName | string): string {
  return page_text(store === "ios" ? "card.appStore" : "card.playStore");
}

/** The filled share of a rollout bar in percent, or null when no bar is shown. */
export function rollout_fill(release: Release): number | null {
  const { phase, fraction } = release;
  if (phase !== "rollout" || fraction === null || fraction === undefined || !(fraction < 1)) return null;
  return Math.max(2, Math.round(fraction * 100));
}

export function phase_text(release: Release): string {
  if (release.phase === "rollout") {
    const { fraction } = release;
    return fraction !== null && fraction !== undefined && fraction < 1
      ? page_text("card.rolloutPct", { pct: Math.round(fraction * 100) })
      : page_text("card.rollout");
  }
  return page_text(`card.${release.phase}`);
}

export function channel_text(channel: string): string {
  if (channel === "dev") return page_text("card.chDev");
  if (channel === "beta") return page_text("card.chBeta");
  return page_text("card.chStable");
}

export function app_route(app: string, tab: string): string {
  return JSON.stringify({ screen: "app", appId: app, tab });
}

export function release_tone(phase: string): "bad" | "ok" | "info" | "accent" {
  if (phase === "halted") return "bad";
  if (phase === "approved") return "ok";
  if (phase === "review") return "info";
  return "accent";
}
