// The card's data: built by the main page, held by the host, shown by the card page.
export type StoreName = "ios" | "android";
export type CardPhase = "review" | "approved" | "rollout" | "halted";
export type HealthKind = "crash" | "anr";

export interface CardRejection {
  app: string;
  name: string;
  hue: number;
  store: StoreName;
  version: string;
  reason: string | null;
}

export interface CardRelease {
  app: string;
  name: string;
  hue: number;
  store: StoreName;
  version: string;
  phase: CardPhase;
  fraction: number | null;
}

export interface CardLowReview {
  app: string;
  name: string;
  store: string;
  rating: number;
  text: string;
  date: string;
}

export interface CardHealth {
  app: string;
  name: string;
  hue: number;
  kinds: HealthKind[];
}

export interface CardLink {
  key: string;
  name: string;
  hue: number;
  asc: string | null;
  play: string | null;
}

export interface CardSnapshot {
  at: string | null;
  busy: boolean;
  muted: boolean;
  apps: number;
  rejections: CardRejection[];
  releases: CardRelease[];
  reviews: { recent: number; low: CardLowReview[] };
  health: CardHealth[];
  links: CardLink[];
  build: { version: string; channel: string } | null;
}
