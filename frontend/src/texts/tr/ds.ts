import type { NamespaceTexts } from "../namespace_texts";

export default {
  functionality: "Uygulama işlevselliği",
  analytics: "Analiz",
  communications: "Geliştirici iletişimi",
  fraud: "Sahtekârlığı önleme, güvenlik",
  advertising: "Reklam veya pazarlama",
  personalization: "Kişiselleştirme",
  account: "Hesap yönetimi",
} satisfies NamespaceTexts;
