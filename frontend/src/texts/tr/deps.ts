import type { NamespaceTexts } from "../dictionaries";

export default {
  download: "İndir",
  getIt: "Edin",
  appCopy: "Uygulamanın kopyası",
  installed: "Kurulu",
  downloading: "{tool} indiriliyor",
  installedToast: "{tool} kuruldu",
  failed: "İndirme başarısız",
} satisfies NamespaceTexts;
