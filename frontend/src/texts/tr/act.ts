import type { NamespaceTexts } from "../dictionaries";

export default {
  playListingDone: "Play mağaza kaydı güncellendi",
  catalogTitle: "Kataloğu eşitle",
  catalogSub: "Ürünleri ve abonelikleri bölgesel fiyatlarıyla birlikte yapılandırmadan oluşturun ve güncelleyin",
  playProducts: "Tek seferlik ürünler",
  playSubs: "Abonelikler",
  appleIap: "Uygulama içi satın almalar",
  appleSubs: "Abonelikler",
  synced: "Katalog güncellendi",
  prices: "Fiyatlar",
  pricesExport: "Fiyatları dışa aktar (CSV)",
  pricesExported: "Fiyatlar klasöre aktarıldı",
  catalogNote: "Hiçbir şeyi incelemeye göndermez: yeni öğeler siz bir sürümle gönderene kadar konsollarda bekler.",
  priceProducts: "Fiyat değişiklikleri (ürünler)",
  priceSubs: "Fiyat değişiklikleri (abonelikler)",
  priceDone: "Fiyat değişiklikleri uygulandı",
  priceLead:
    "Olağan eşitleme yayındaki bir ürünün fiyatını asla değiştirmez: bu değişiklikleri sizin için bekletir. Bu işlem aynı eşitlemeyi fiyat değişiklikleriyle birlikte, planı gördükten ve sistem penceresinde onay verdikten sonra çalıştırır.",
  priceHint: "Var olan ürünlerin fiyat değişiklikleri sizin kararınızdır: önce plan, ardından bir sistem penceresi",
  uploaded: "Yüklendi",
} satisfies NamespaceTexts;
