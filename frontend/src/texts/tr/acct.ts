import type { NamespaceTexts } from "../dictionaries";

export default {
  kindPlay: "Google Play hizmet hesabı",
  kindApple: "App Store Connect ekip anahtarı",
} satisfies NamespaceTexts;
