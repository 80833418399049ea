// The members of the card snapshot that the card page reads; the main page builds it.
export type StoreName = "ios" | "android";

export interface CardSnapshot {
  at: string | null;
  busy: boolean;
  muted: boolean;
  rejections: { app: string; name: string; hue: number; store: StoreName; version: string; reason?: string }[];
  releases: {
    app: string;
    name: string;
    hue: number;
    store: StoreName;
    version: string;
    phase: string;
    fraction?: number | null;
  }[];
  health: { app: string; name: string; hue: number; kinds: ("crash" | "anr")[] }[];
  reviews: { recent: number; low: { app: string; name: string; rating: number; text: string }[] };
  links: { key: string; asc?: string | null; play?: string | null }[];
  build: { version: string; channel: string } | null;
}
