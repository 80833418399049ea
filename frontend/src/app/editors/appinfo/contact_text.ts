// How the app information editor turns typed text into contact changes.
import type { EditOp } from "../../../data/unsaved_edits";

export const contact_text =
  (field: string) =>
  (text: string): EditOp => ({ kind: "contact", field, value: text });
