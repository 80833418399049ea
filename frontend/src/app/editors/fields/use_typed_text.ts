// The box of a field whose text is stored only when it parses: the typed text stays in the box
// while it does not, and the box returns to the saved value when the pending edit goes away.
import { useEffect, useState } from "preact/hooks";
import type { EditOp } from "../../../data/unsaved_edits";
import type { Parsed } from "../field_rules";
import type { FieldEdit } from "../edit_scope";

export interface TypedText {
  text: string;
  error: string | null;
  /** With `refused`, the box keeps the text and shows that error without parsing it. */
  type: (text: string, refused?: string) => void;
}

export function useTypedText(field: FieldEdit, shown: string, saved_text: string, parse: (text: string) => Parsed): TypedText {
  const [text, set_text] = useState(shown);
  const [error, set_error] = useState<string | null>(null);
  const settled = field.pending === undefined;
  useEffect(() => {
    if (!settled) return;
    set_text(saved_text);
    set_error(null);
  }, [settled, saved_text]);
  return {
    text,
    error,
    type: (typed, refused) => {
      set_text(typed);
      if (refused !== undefined) {
        set_error(refused);
        return;
      }
      const parsed = parse(typed);
      if ("op" in parsed) {
        set_error(null);
        field.set(parsed.op as EditOp);
      } else set_error(parsed.error);
    },
  };
}
