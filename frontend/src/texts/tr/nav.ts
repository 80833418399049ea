import type { NamespaceTexts } from "../dictionaries";

export default {
  portfolio: "Portföy",
  appsLabel: "Uygulamalar",
  workspace: "Çalışma alanı",
  apps: "Uygulama klasörleri",
  accounts: "Stüdyolar ve hesaplar",
  ignored: "Yok sayılanlar",
  dependencies: "Bağımlılıklar",
  settings: "Ayarlar",
  noApps: "Henüz uygulama yok",
  notBuilt: "Henüz hazır değil",
} satisfies NamespaceTexts;
