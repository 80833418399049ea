import type { NamespaceTexts } from "../namespace_texts";

export default {
  notChecked: "Denetlenmedi",
  notLoaded: "Yapılandırma yüklenmedi",
  problems: "{count} sorun",
  problems_one: "{count} sorun",
  warnings: "{count} uyarı",
  warnings_one: "{count} uyarı",
  ok: "Yapılandırma tamam",
} satisfies NamespaceTexts;
