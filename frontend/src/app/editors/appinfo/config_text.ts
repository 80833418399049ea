// How the app information editor turns typed text into config and contact changes.
import type { EditOp } from "../../../data/unsaved_edits";
import { text_config_op } from "../field_rules";

export const config_text = (path: string) => (text: string) => text_config_op(path, text);

export const contact_text =
  (field: string) =>
  (text: string): EditOp => ({ kind: "contact", field, value: text });
