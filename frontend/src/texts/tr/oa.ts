import type { NamespaceTexts } from "../namespace_texts";

export default {
  planFailed: "Hazırlanamadı: {what}",
  notSent: "Pencerede Vazgeç'i seçtiniz: hiçbir şey gönderilmedi.",
  dryChanged: "Deneme çalıştırması bu kez geçmedi (mağaza bu arada değişmiş olabilir): hiçbir şey gönderilmedi. Aşağıdaki planı gözden geçirin.",
  cancelled: "Durduruldu. Mağazanın aldıkları yerinde kalır; devam etmeden önce durumu yeniden okuyun.",
  dryBad: "Deneme çalıştırması durdu",
  plan: "Plan (deneme çalıştırması, henüz hiçbir şey gönderilmedi)",
  noOutput: "(deneme çalıştırması hiçbir şey yazdırmadı)",
  running:
    "Bir derleme eklendikten sonra Apple birkaç dakika \"henüz hazır değil\" yanıtı verebilir. ferroquill bu durumda yeniden dener ve 10 dakikaya kadar bir durum satırı yazdırır.",
  progress: "İlerleme",
  foot: "Sırada: bir sistem penceresi bu planı yeniden gösterecek. Onun düğmesine basmadan hiçbir şey gönderilmez.",
  fixFirst: "Önce planın belirttiklerini düzeltin, ardından durumu yeniden okuyun.",
  stop: "Durdur",
  continue: "Devam: {what}",
  working: "Çalışıyor",
} satisfies NamespaceTexts;
