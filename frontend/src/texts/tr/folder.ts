import type { NamespaceTexts } from "../namespace_texts";

export default {
  missingShort: "Klasör bulunamadı",
  missing: "Klasör bulunamadı.",
  missingText: "ferroquill bu uygulama klasörünü {path} konumunda bulamıyor. Taşınmış, adı değiştirilmiş ya da silinmiş olabilir. Hesaplarını ve kayıtlı okumalarını korumak için yerini gösterin ya da listeden çıkarın (hiçbir dosyaya dokunulmaz).",
  locate: "Yerini göster…",
  locateHint: "Bu uygulamanın ferroquill.config.ts dosyasını şimdi barındıran klasörü seçin",
  located: "{name} bulundu",
  locateFailed: "Bu klasör kullanılamadı",
  remove: "Listeden çıkar",
  removed: "{name} listeden çıkarıldı",
} satisfies NamespaceTexts;
