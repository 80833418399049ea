import type { NamespaceTexts } from "../dictionaries";

export default {
  crash: "Kullanıcının algıladığı çökme oranı",
  anr: "Kullanıcının algıladığı ANR oranı",
  copyFailed: "Panoya kopyalanamadı",
} satisfies NamespaceTexts;
