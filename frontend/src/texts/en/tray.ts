import type { NamespaceTexts } from "../namespace_texts";

export default {
  open: "Open ferroquill",
  readNow: "Read the stores now",
  apps: "Apps",
  noApps: "No apps yet",
  noState: "no release read yet",
  mute: "Mute notifications for 1 hour",
  unmute: "Unmute notifications",
  update: "Check for updates",
  settings: "Settings",
  quit: "Quit ferroquill",
  tipReview: "{count} in review",
  tipAttention: "{count} needs you",
  mutedTip: "muted",
} satisfies NamespaceTexts;
