import type { NamespaceTexts } from "../dictionaries";

export default {
  kindPlay: "Google Play service account",
  kindApple: "App Store Connect team key",
} satisfies NamespaceTexts;
