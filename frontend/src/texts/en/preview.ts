import type { NamespaceTexts } from "../namespace_texts";

export default {
  lead: "Dry run: nothing is changed yet. Continue opens the confirmation, which runs the dry run once more and then applies it.",
  more: "… {count} more lines",
  nothing: "The dry run reports no change.",
  continue: "Continue to confirm",
} satisfies NamespaceTexts;
