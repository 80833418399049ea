import type { NamespaceTexts } from "../namespace_texts";

export default {
  cli: "CLI {version} çalışıyor",
  cliDown: "CLI çalışmıyor",
  cliStarting: "CLI başlatılıyor",
  lastRead: "Mağazalar okundu: {when}",
  neverRead: "Mağazalar henüz okunmadı",
} satisfies NamespaceTexts;
