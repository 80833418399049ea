// Cut, copy, paste and select all for a text field, through the clipboard and the document's
// editing commands so that the field's own undo keeps working.
import { copy_text } from "../lib/copy_text";
import { page_text } from "../texts/page_text";
import { SEPARATOR, type MenuItem, type MenuList } from "./menu_entry";
import { modifier_label } from "../ui/modifier_label";

// Inputs with a selection range to read and set; number and e-mail inputs have none.
const RANGE_INPUT_TYPES = new Set(["text", "search", "url", "tel", "password"]);

type RangeField = HTMLInputElement | HTMLTextAreaElement;

function has_selection_range(field: HTMLElement): field is RangeField {
  return field instanceof HTMLTextAreaElement || (field instanceof HTMLInputElement && RANGE_INPUT_TYPES.has(field.type));
}

function is_read_only(field: HTMLElement): boolean {
  if (field instanceof HTMLInputElement || field instanceof HTMLTextAreaElement) return field.readOnly || field.disabled;
  return !field.isContentEditable;
}

/** The field's selection when the menu opens; the menu takes the focus, so every action puts it back first. */
function remember_selection(field: HTMLElement): { text: string; restore(): void } {
  if (!has_selection_range(field)) {
    return { text: document.getSelection()?.toString() ?? "", restore: () => field.focus({ preventScroll: true }) };
  }
  const start = field.selectionStart ?? 0;
  const end = field.selectionEnd ?? start;
  return {
    text: field.value.slice(start, end),
    restore: () => {
      field.focus({ preventScroll: true });
      field.setSelectionRange(start, end);
    },
  };
}

function shortcut(key: string): string {
  return `${modifier_label()} ${key}`;
}

export function copy_item(text: string, after?: () => void): MenuItem {
  return {
    label: page_text("cm.copy"),
    icon: "copy",
    shortcut: shortcut("C"),
    onSelect: () => void copy_text(text).then(() => after?.()),
  };
}

export function edit_menu_items(field: HTMLElement): MenuList {
  const selection = remember_selection(field);
  const read_only = is_read_only(field);
  const password = field instanceof HTMLInputElement && field.type === "password";
  const nothing_selected = selection.text === "";
  return [
    {
      label: page_text("cm.cut"),
      icon: "edit",
      shortcut: shortcut("X"),
      disabled: read_only || password || nothing_selected,
      onSelect: () => {
        selection.restore();
        void copy_text(selection.text).then(() => {
          selection.restore();
          document.execCommand("delete");
        });
      },
    },
    { ...copy_item(selection.text, selection.restore), disabled: password || nothing_selected },
    {
      label: page_text("cm.paste"),
      icon: "clipboard",
      shortcut: shortcut("V"),
      disabled: read_only,
      onSelect: () => {
        selection.restore();
        const reading = navigator.clipboard?.readText();
        reading?.then(
          (text) => {
            if (document.activeElement === field) document.execCommand("insertText", false, text);
          },
          () => undefined, // the clipboard refused: nothing to paste
        );
      },
    },
    SEPARATOR,
    {
      label: page_text("cm.selectAll"),
      icon: "grid",
      shortcut: shortcut("A"),
      onSelect: () => {
        field.focus({ preventScroll: true });
        if (field instanceof HTMLInputElement || field instanceof HTMLTextAreaElement) field.select();
        else document.execCommand("selectAll");
      },
    },
  ];
}
