// @vitest-environment happy-dom
// The words a settings section shows, which its search looks through.
import { describe, expect, it } from "vitest";
import { shown_text, stand_in_text } from "../../../src/screens/settings/shown_text";

function section(html: string): HTMLElement {
  const element = document.createElement("div");
  element.innerHTML = html;
  return element;
}

const words = (text: string) => text.split(/\s+/).filter((word) => word !== "");

describe("shown_text", () => {
  it.each([
    ["text around elements, as written", "<p>Quiet <b>hours</b></p>", ["Quiet", "hours"]],
    ["a time field's value", '<label>From <input type="time" value="08:00"></label>', ["From", "08:00"]],
    ["a select's chosen option, not the others", '<select><option>1 day</option><option selected>7 days</option></select>', ["7", "days"]],
    ["no words for a check box or a switch", '<label><input type="checkbox" value="on"> Live</label>', ["Live"]],
    ["a text area's value", "<textarea>notes here</textarea>", ["notes", "here"]],
  ])("reads %s", (_case, html, expected) => {
    expect(words(shown_text(section(html)))).toEqual(expected);
  });

  it("keeps a field's value apart from the text beside it", () => {
    expect(shown_text(section('To<input type="time" value="07:15">h'))).toMatch(/To\s+07:15\s+h/);
  });

  it("reads, for an element standing for rows not drawn, their words in its place", () => {
    const list = section("<p>Apps </p><table><tr><td>Drawn row</td></tr><tr class='gap'><td></td></tr></table>");
    let reads = 0;
    stand_in_text(list.querySelector(".gap"), () => (reads++, "Far row one Far row two"));
    expect(reads).toBe(0);
    expect(words(shown_text(list))).toEqual(["Apps", "Drawn", "row", "Far", "row", "one", "Far", "row", "two"]);
  });
});
