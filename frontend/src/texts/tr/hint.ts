import type { NamespaceTexts } from "../namespace_texts";

export default {
  keys: "Uygulama klasörleri ekranında bu uygulamaya bir mağaza hesabı eşleyin ya da anahtarı Stüdyolar ve hesaplar ekranında ekleyin.",
  permission: "Anahtar çalışıyor ama bir izni eksik: Stüdyolar ve hesaplar > Dene çözümü gösterir.",
  config: "Bu değeri ferroquill.config.ts içinde ayarlayın (Denetimler sekmesi eksik olanları listeler).",
  renders: "Önce ekran görüntülerini oluşturun: Mağaza görselleri > Oluştur.",
  ffmpeg: "ffmpeg'i Bağımlılıklar ekranından indirin (tek tık, karma değeriyle doğrulanır).",
  chrome: "Chrome for Testing'i Bağımlılıklar ekranından indirin.",
  snapshot: "Önce bir anlık görüntü alın: Büyüme > Anlık görüntü al.",
  bucket:
    "play.reportsBucket değerini yapılandırmada ayarlayın (Play Console > Raporları indir > İstatistikler > Cloud Storage URI'sini kopyala).",
  analyticsSetup:
    "App Store raporlarını bir kez başlatın: Büyüme > App Store raporlarını başlat (Yönetici anahtarı); veriler 1-2 gün sonra gelir.",
  version: "Önce sürümü oluşturun: Mağaza metinleri > App Store sürümünü ve metnini gönder.",
  fastlane: "fastlane/ klasörünü içeren klasörü seçin (ya da ios/fastlane, android/fastlane).",
  priceSheet: "Önce tabloyu yazın: Fiyatlar > store/prices.csv dosyasını yaz ya da bir CSV seçin.",
  pricePoint:
    "App Store fiyatları Apple'ın fiyat basamaklarından biri olmalı: görmek için eşitlenmiş fiyatlarla dışa aktarın.",
  network: "İnternet bağlantısını kontrol edip yeniden deneyin.",
  confirm: "Bu adım pencerede onayınızı gerektirir; yeniden çalıştırıp düğmeye basın.",
  git: "Uygulama klasörü geçmişi olan bir git deposu olmalı (analiz karşılaştırması git log'u okur).",
} satisfies NamespaceTexts;
