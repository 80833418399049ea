import type { NamespaceTexts } from "../dictionaries";

export default {
  portfolio: "Portföy",
  studios: "Stüdyolar",
  accounts: "Stüdyolar ve hesaplar",
  ignored: "Yok sayılanlar",
} satisfies NamespaceTexts;
