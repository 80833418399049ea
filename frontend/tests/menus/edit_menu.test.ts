// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from "vitest";
import { edit_menu_items } from "../../src/menus/edit_menu";
import { normalize_menu, SEPARATOR } from "../../src/menus/menu_entry";

afterEach(() => document.body.replaceChildren());

function field(markup: string, selected?: [number, number]): HTMLElement {
  document.body.innerHTML = markup;
  const element = document.body.firstElementChild as HTMLInputElement;
  if (selected) element.setSelectionRange(...selected);
  return element;
}

/** Each item as "Label" when enabled and "(Label)" when disabled. */
function items_of(element: HTMLElement): string[] {
  return normalize_menu(edit_menu_items(element)).map((entry) =>
    entry === SEPARATOR ? "|" : entry.disabled ? `(${entry.label})` : entry.label,
  );
}

describe("the edit items of a field", () => {
  it.each<[string, string, [number, number] | undefined, string[]]>([
    ["a text field with a selection offers everything", `<input value="hello">`, [0, 4], ["Cut", "Copy", "Paste", "|", "Select all"]],
    ["nothing selected: no cut, no copy", `<input value="hello">`, [2, 2], ["(Cut)", "(Copy)", "Paste", "|", "Select all"]],
    ["a read-only field: no cut, no paste", `<input readonly value="hello">`, [0, 4], ["(Cut)", "Copy", "(Paste)", "|", "Select all"]],
    ["a disabled field: no cut, no paste", `<input disabled value="hello">`, [0, 4], ["(Cut)", "Copy", "(Paste)", "|", "Select all"]],
    ["a password field never gives its text away", `<input type="password" value="secret">`, [0, 6], ["(Cut)", "(Copy)", "Paste", "|", "Select all"]],
    ["a text area like a text field", `<textarea>two\nlines</textarea>`, [0, 3], ["Cut", "Copy", "Paste", "|", "Select all"]],
    ["an e-mail field has no range: the page's selection counts", `<input type="email" value="a@b.c">`, undefined, ["(Cut)", "(Copy)", "Paste", "|", "Select all"]],
  ])("%s", (_case, markup, selected, expected) => {
    expect(items_of(field(markup, selected))).toEqual(expected);
  });
});
