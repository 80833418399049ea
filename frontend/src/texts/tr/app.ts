import type { NamespaceTexts } from "../dictionaries";

export default {
  notOnStore: "Bu mağazada yok",
  notSetUp: "kurulmamış",
  unignore: "Yok saymayı bırak",
  ignoreSide: "{store} tarafını yok say",
  unignoreSide: "{store} tarafını yok saymayı bırak",
  unpair: "Eşleştirmeyi kaldır",
  sections: "{name} bölümleri",
  consoleHint: "İncelemeye gönderme, yayımlama ve yayına alma mağaza konsolunda yapılır",
  pinNotice: "Bu proje ferroquill {pin} kullanıyor (package.json), uygulama ise {app} çalıştırıyor. Uygulama komut satırı aracının kendi kopyasıyla çalışır; iki sürümün eşleşmesi için klasördeki geliştirme bağımlılığını {app} sürümüne güncelleyin (bun add -d ferroquill@{app} ya da npm install -D ferroquill@{app}).",
  pairWith: "Şununla eşleştir",
  pick: "Bir uygulama seçin",
  studioHint: "Stüdyoyu aç",
  storeOnlyTitle: "Yalnızca mağazada.",
  storeOnlyText: "Bu uygulama mağaza hesaplarınızda var ama uygulama klasörü yok: sürümler, yorumlar, sağlık ve TestFlight salt okunur gösterilir. Mağaza metinlerini, ürünleri ve denetimleri yönetmek için klasörünü bağlayın ya da yeni bir klasör başlatın.",
  linkFolder: "Klasör bağla",
  initHere: "Burada uygulama klasörü başlat",
  linked: "{name} bağlandı",
  linkFailed: "Klasör bağlanamadı",
  pairWithName: "{name} uygulamasını şununla eşleştir",
} satisfies NamespaceTexts;
