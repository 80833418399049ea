import type { NamespaceTexts } from "../namespace_texts";

export default {
  titleApp: "ferroquill bir hatayla karşılaştı",
  titleScreen: "Bu ekran bir hatayla karşılaştı",
  leadApp:
    "Pencere gösterilemedi. Uygulama klasörleriniz, mağaza anahtarlarınız ve kayıtlı verileriniz olduğu gibi duruyor. Yeniden yüklemek genellikle sorunu çözer; tekrarlarsa ayrıntıları kopyalayıp bir hata bildirimine ekleyin.",
  leadScreen:
    "Uygulamanın geri kalanı çalışmaya devam ediyor. Yeniden deneyin, pencereyi yeniden yükleyin ya da ayrıntıları kopyalayıp bir hata bildirimine ekleyin.",
  details: "Ayrıntılar",
  copy: "Ayrıntıları kopyala",
  copied: "Ayrıntılar kopyalandı.",
  copyFailed: "Kopyalanamadı: ayrıntıları seçip elle kopyalayın.",
  retry: "Yeniden dene",
  reload: "Yeniden yükle",
  reset: "Kayıtlı durumu sıfırla (yedeği saklanır)",
  resetHint:
    "Bu bilgisayardaki hesaplar ve uygulama klasörleriyle baştan başlar. Kayıtlı durum bir yedek dosyası olarak saklanır, mağaza anahtarları ~/.ferroquill içinde kalır, uygulama klasörlerine dokunulmaz.",
  resetDone: "Kayıtlı durum sıfırlandı. Yedek: {path}. Yeniden yükleniyor…",
  logNote: "Uygulama veri klasöründeki logs/webview.log dosyasına da yazıldı (ev klasörü ~ olarak gösterilir, anahtar yazılmaz).",
} satisfies NamespaceTexts;
