import type { NamespaceTexts } from "../namespace_texts";

export default {
  leadStudios: "Stüdyolar mağaza hesaplarınızı gruplar: Google Play hizmet hesapları ve App Store Connect ekip anahtarları. Anahtarlar CLI ile paylaşılan ~/.ferroquill içinde durur; uygulamalar Uygulamaları içe aktar ile gelir.",
  emptyTitle: "Henüz mağaza hesabı yok",
  emptyTextStudios: "Önce bir stüdyo, ardından onun Google Play hizmet hesabını ve App Store Connect anahtarlarını ekleyin. Uygulamaları içe aktar, bu anahtarların görebildiği her uygulamayı listeler.",
  playSubMany: "Hizmet hesabı JSON anahtarı. Bir hizmet hesabı birden çok Play geliştirici hesabına davet edilebilir: hepsinin uygulamalarını görür.",
  appleSubMany: "Her ekip (şirket ya da bireysel) için bir API anahtarı: anahtar kimliği, düzenleyen kimliği ve .p8 dosyası.",
  appleSub: "Kullanıcılar ve Erişim, Entegrasyonlar bölümünden ekip API anahtarı (.p8)",
  label: "Ad",
  playPlaceholder: "Stüdyonun Play hesabı",
  applePlaceholder: "Stüdyonun App Store anahtarı",
  playHow: "Play Console'da uygulamalarınıza erişimi olan bir hizmet hesabı (Kullanıcılar ve izinler).",
  keyId: "Anahtar kimliği",
  issuerId: "Düzenleyen kimliği",
  choosePlay: "JSON anahtarını seç",
  chooseApple: ".p8 anahtarını seç",
  saved: "\"{label}\" kaydedildi",
  savedDetail: "Anahtar ~/.ferroquill içindeki bir kimlik bilgisi profilinde (CLI da onu kullanır).",
  safetyStudios: "Anahtarlar seçtiğiniz dosyadan bir kez okunur, ~/.ferroquill içinde saklanır (yalnızca sizin okuyabileceğiniz, ferroquill CLI ile paylaşılan bir yerde) ve bir daha gösterilmez. ferroquill bir hesabın anahtarını yalnızca tek bir çağrı için bellekte tutar. Stüdyo adları, etiketler ve uygulama listeleri bu bilgisayarda kalır.",
  safety: "Anahtarlar seçtiğiniz dosyadan bir kez okunur ve yalnızca sizin okuyabileceğiniz, ferroquill CLI ile paylaşılan ~/.ferroquill içinde tutulur. Bir daha gösterilmez.",
  remove: "Kaldır",
} satisfies NamespaceTexts;
