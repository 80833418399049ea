import type { NamespaceTexts } from "../dictionaries";

export default {
  workspace: "Çalışma alanı",
  studios: "Stüdyolar",
  accounts: "Mağaza hesapları",
  perStore: "{play} Google Play · {apple} App Store",
  keysWork: "Çalışan anahtarlar",
  keysFailing: "Sorunlu anahtarlar",
  stepOf: "Adım {n} / {total}",
  progress: "Kurulum ilerlemesi",
} satisfies NamespaceTexts;
