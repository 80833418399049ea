import type { NamespaceTexts } from "../namespace_texts";

export default {
  storeError: "{store} okunamadı: {error}",
  rejected: "{store} {version} reddedildi",
  halted: "{store} {version}: kademeli yayın durduruldu",
  catalog: "Mağazalar arasında {count} katalog öğesi farklı",
  catalog_one: "Mağazalar arasında {count} katalog öğesi farklı",
  crash: "Çökme oranı Google Play eşiğine yakın ya da eşiğin üstünde",
  anr: "ANR oranı Google Play eşiğine yakın ya da eşiğin üstünde",
} satisfies NamespaceTexts;
