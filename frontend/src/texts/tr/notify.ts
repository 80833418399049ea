import type { NamespaceTexts } from "../namespace_texts";

export default {
  releaseTitle: "{name}: mağaza durumu değişti",
  releaseBody: "{store} {version}: {phase}",
  rejectedTitle: "{name}: {store} tarafından reddedildi",
  rejectedBody: "{version} sürümü reddedildi.",
  approvedTitle: "{name}: onaylandı",
  approvedBody: "{store} {version} incelemeyi geçti ve yayına hazır.",
  liveTitle: "{name}: yayında",
  liveBody: "{store} {version} yayında.",
  haltedTitle: "{name}: kademeli yayın durduruldu",
  haltedBody: "{store} {version} durduruldu.",
  lowTitle: "{name}: {count} yeni düşük puan",
  lowTitle_one: "{name}: yeni bir düşük puan",
  crashTitle: "{name}: Play eşiğinin üzerinde",
} satisfies NamespaceTexts;
