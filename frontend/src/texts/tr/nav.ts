import type { NamespaceTexts } from "../namespace_texts";

export default {
  portfolio: "Portföy",
  studios: "Stüdyolar",
  accounts: "Stüdyolar ve hesaplar",
  ignored: "Yok sayılanlar",
  appsLabel: "Uygulamalar",
  workspace: "Çalışma alanı",
  apps: "Uygulama klasörleri",
  dependencies: "Bağımlılıklar",
  settings: "Ayarlar",
  noApps: "Henüz uygulama yok",
  sections: "Uygulamalar ve çalışma alanı",
} satisfies NamespaceTexts;
