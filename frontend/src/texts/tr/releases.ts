import type { NamespaceTexts } from "../namespace_texts";

export default {
  notReadTitle: "Sürüm durumu henüz okunmadı",
  notReadText: "Zaman çizelgesi her sürümü iki mağazada da gösterir: derleme, TestFlight ya da dahili test, inceleme, yayın ve kademeli yayın payı. Doldurmak için mağazaları bir kez okuyun.",
  noAccounts: "İpucu: önce Uygulama klasörleri ekranında bu uygulamaya mağaza hesaplarını eşleyin.",
  storeUnreadable: "{store} okunamadı, bu yüzden şeridi bilinmiyor olarak görünüyor: {error}",
  storeStale: "{store} yenilenemedi: {when} tarihli okuma gösteriliyor. {error}",
  noVersions: "Mağazalarda henüz sürüm yok",
  noVersionsText: "İlk derleme yüklendiğinde burada görünür.",
  history: "Mağazalardaki sürümler",
  historySub: "Okunma: {when}",
  ownerNote: "İncelemeye gönderme, yeniden gönderme ve üretim sürümü sizin kararınızdır: her biri önce planını, ardından bir sistem penceresini gösterir ve yalnızca oradaki düğmeye bastığınızda çalışır. Onaylanmış bir App Store sürümünü yayımlamak (elle yayımlama) App Store Connect'te kalır.",
} satisfies NamespaceTexts;
