import type { NamespaceTexts } from "../dictionaries";

export default {
  profile: "Profil",
  "profileHint.app": "Sıradan bir uygulama: mağaza sayfaları, sürümler, fiyatlar ve yorumlar.",
  "profileHint.game": "Bir oyun: liderlik tabloları ve başarımlar gibi oyun hizmetlerini ekler.",
  "profileHint.subscription-app": "Abonelik satan bir uygulama: abonelik gruplarını ve teklifleri ekler.",
  chooseAndStart: "Bir klasör seç ve başla",
  playFor: "{name} için Google Play hesabı",
  appleFor: "{name} için App Store Connect hesabı",
  noPlay: "Google Play hesabı yok",
  noApple: "App Store hesabı yok",
} satisfies NamespaceTexts;
