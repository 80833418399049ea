import type { NamespaceTexts } from "../dictionaries";

export default {
  portfolio: "Portfolio",
  studios: "Studios",
  accounts: "Studios & accounts",
  ignored: "Ignored",
} satisfies NamespaceTexts;
