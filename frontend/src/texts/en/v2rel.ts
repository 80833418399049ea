import type { NamespaceTexts } from "../dictionaries";

export default {
  tfGroups: "Beta groups",
  tfInGroups: "in {count} groups",
  tfSplit: "{internal} internal · {external} external",
  tfUsable: "Ready to test",
} satisfies NamespaceTexts;
