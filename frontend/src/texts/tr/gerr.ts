import type { NamespaceTexts } from "../namespace_texts";

export default {
  apiDisabled: "{what} için {service} Google Cloud projesinde açık olmalı: {project}.",
  "what.reporting": "Çökme ve ANR verileri",
  "what.publisher": "Uygulamayı Google Play'den okumak",
  "what.storage": "Play istatistikleri",
  "what.other": "Bu okuma",
  projectUnknown: "(hizmet hesabının projesi)",
  turnOn: "Google Cloud'da aç",
  checkAgain: "Yeniden denetle",
  noAccess:
    "Hizmet hesabı Play Console'da şuna erişemiyor: {app}. Kullanıcılar ve izinler bölümünden erişim verin.",
  thisApp: "bu uygulama",
  openUsers: "Kullanıcılar ve izinler sayfasını aç",
  revoked:
    "Google hizmet hesabı anahtarını reddetti: anahtar iptal edilmiş, silinmiş ya da süresi dolmuş. Stüdyolar ve hesaplar ekranında yeni bir JSON anahtarı ekleyin.",
  quota: "Google API kotası şimdilik doldu. Daha sonra yeniden deneyin.",
  "needs.publisher": "Uygulamayı Google Play'de okumak ve güncellemek",
  "needs.storage": "Play istatistikleri (mağaza sayfası ziyaretçileri, yüklemeler)",
  "needs.games": "Play Games Hizmetleri skor tabloları ve başarımları (ferroquill play games)",
  theApp: "uygulama",
  googleApi: "Google API",
  "explain.turnOnAt": "Açmak için: {url}",
  "explain.noAccess":
    "Hizmet hesabı Play Console'da şuna erişemiyor: {app}. Kullanıcılar ve izinler bölümüne ekleyin (hizmet hesabını davet edip {sameApp} için erişim verin).",
  "explain.revoked":
    "Google hizmet hesabı anahtarını reddetti: anahtar iptal edilmiş, silinmiş ya da süresi dolmuş. Yeni bir JSON anahtarı ekleyin (Google Cloud > IAM ve Yönetici > Hizmet hesapları > Anahtarlar) ve yeniden ayarlayın.",
  "explain.quota": "{service} kotası şimdilik doldu: daha sonra yeniden deneyin (kotalar dakikalık ve günlük olarak sıfırlanır).",
  details: "Ayrıntılar",
  openFailed: "Sayfa açılamadı",
  portfolio: "{count} Google Cloud projesinde bir API'nin açılması gerekiyor: etkilenen uygulamalar {apps}",
  portfolio_one: "1 Google Cloud projesinde bir API'nin açılması gerekiyor: etkilenen uygulamalar {apps}",
} satisfies NamespaceTexts;
