import type { NamespaceTexts } from "../dictionaries";

export default {
  missingShort: "Klasör bulunamadı",
  missing: "Klasör bulunamadı.",
  missingText: "ferroquill bu uygulama klasörünü {path} konumunda bulamıyor. Taşınmış, yeniden adlandırılmış ya da silinmiş olabilir. Hesaplarını ve kayıtlı okumalarını korumak için yerini gösterin ya da listeden kaldırın (hiçbir dosyaya dokunulmaz).",
  locate: "Yerini göster…",
  locateHint: "Bu uygulamanın ferroquill.config.ts dosyasını artık tutan klasörü seçin",
  located: "{name} bulundu",
  locateFailed: "Bu klasör kullanılamadı",
  remove: "Listeden kaldır",
  removed: "{name} listeden kaldırıldı",
} satisfies NamespaceTexts;
