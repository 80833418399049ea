import type { NamespaceTexts } from "../dictionaries";

export default {
  tfGroups: "Beta grupları",
  tfInGroups: "{count} grupta",
  tfSplit: "{internal} dahili · {external} harici",
  tfUsable: "Test edilmeye hazır",
} satisfies NamespaceTexts;
