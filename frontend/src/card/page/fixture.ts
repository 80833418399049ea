import type { CardSnapshot } from "../api/card_snapshot";

// A sample snapshot for opening the card page in a plain browser while working on it.
export const CARD_FIXTURE: CardSnapshot = {
  at: "2025-03-14T09:26:00.000Z",
  busy: false,
  muted: false,
  apps: 3,
  rejections: [
    {
      app: "ios:5f3c9a1b2d4e6f70:1458102276",
      name: "Tiny Tactics",
      hue: 212,
      store: "ios",
      version: "2.4.0",
      reason: "Guideline 2.1 - Performance - App Completeness",
    },
  ],
  releases: [
    {
      app: "android:0a1b2c3d4e5f6071:com.example.tinytactics",
      name: "Tiny Tactics",
      hue: 212,
      store: "android",
      version: "2.4.0",
      phase: "rollout",
      fraction: 0.2,
    },
    {
      app: "ios:5f3c9a1b2d4e6f70:1523907714",
      name: "Orbit Garden",
      hue: 128,
      store: "ios",
      version: "1.9.3",
      phase: "review",
      fraction: null,
    },
  ],
  health: [{ app: "android:0a1b2c3d4e5f6071:com.example.orbitgarden", name: "Orbit Garden", hue: 128, kinds: ["anr"] }],
  reviews: {
    recent: 14,
    low: [
      {
        app: "android:0a1b2c3d4e5f6071:com.example.tinytactics",
        name: "Tiny Tactics",
        rating: 2,
        store: "android",
        text: "Level 12 crashes every time the boss appears.",
        date: "2025-03-13T18:02:00.000Z",
      },
    ],
  },
  links: [
    {
      key: "ios:5f3c9a1b2d4e6f70:1458102276",
      name: "Tiny Tactics",
      hue: 212,
      asc: "https://appstoreconnect.apple.com/apps/1458102276/distribution",
      play: null,
    },
    {
      key: "android:0a1b2c3d4e5f6071:com.example.tinytactics",
      name: "Tiny Tactics",
      hue: 212,
      asc: null,
      play: null,
    },
    {
      key: "ios:5f3c9a1b2d4e6f70:1523907714",
      name: "Orbit Garden",
      hue: 128,
      asc: null,
      play: null,
    },
    {
      key: "android:0a1b2c3d4e5f6071:com.example.orbitgarden",
      name: "Orbit Garden",
      hue: 128,
      asc: null,
      play: null,
    },
  ],
  build: { version: "0.8.77", channel: "stable" },
};
