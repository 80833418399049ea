import type { NamespaceTexts } from "../dictionaries";

export default {
  busyShared: "Okuma zaten sürüyor: bu düğme devam eden okumaya katılır",
} satisfies NamespaceTexts;
