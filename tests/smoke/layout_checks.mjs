// What a person sees of a screen at the window's size, checked in the page itself: content that does
// not fit its slot, a screen area with nothing to read, a disabled button that looks enabled,
// top-bar texts that break onto a second line, texts cut short with an ellipsis, buttons whose
// label takes more than two lines, and tables cut by their box with no scroll bar or no shaded edge
// in view to show it; for screens that must fit any width, anything that scrolls sideways and
// controls cut off. Each check answers a list of faults (empty when the screen is fine), so a tour
// can gather them per screen.

/** Runs in the page: the faults of the screen shown now, each a short sentence. */
const LOOK_AT_SCREEN = `
  const faults = [];
  const wider = (what, element) => {
    if (element && element.scrollWidth > element.clientWidth)
      faults.push(what + " is " + element.scrollWidth + " px wide in " + element.clientWidth + " px");
  };
  wider("the page", document.scrollingElement);
  wider("the screen area", document.getElementById("content"));
  wider("the top bar", document.querySelector(".top"));

  // A text broken over two lines has client rectangles at two heights.
  const top = document.querySelector(".top");
  if (top) {
    const walker = document.createTreeWalker(top, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.textContent.trim() === "") continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const lines = new Set([...range.getClientRects()].filter((rect) => rect.width > 0).map((rect) => Math.round(rect.top)));
      if (lines.size > 1) faults.push("the top bar's text '" + node.textContent.trim() + "' wraps");
    }
  }

  const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility === "visible";
  const words = (element) => (element.getAttribute("aria-label") || element.textContent || "").trim().replace(/\\s+/g, " ").slice(0, 60);

  // A text cut with an ellipsis is wider than its box (scroll widths are whole pixels, so one of
  // slack). Only a text that carries its whole wording as its tooltip may be cut: a path or a
  // stack frame of any length, never a label the page words itself.
  for (const element of document.body.querySelectorAll("*")) {
    if (element.scrollWidth <= element.clientWidth + 1) continue;
    const style = getComputedStyle(element);
    if (style.textOverflow !== "ellipsis" || style.overflowX === "visible" || !shown(element)) continue;
    if (element.title && element.title.trim() !== "") continue;
    faults.push("the text '" + words(element) + "' is cut (" + element.scrollWidth + " px in " + element.clientWidth + " px)");
  }

  // A button's label wrapped onto more than two lines: one of its texts has pieces at more than two
  // heights. A row button that stacks texts in lines of their own by design is not wrapped.
  const lines_of = (node) => {
    const range = document.createRange();
    range.selectNodeContents(node);
    return new Set([...range.getClientRects()].filter((rect) => rect.width > 0).map((rect) => Math.round(rect.top))).size;
  };
  for (const button of document.querySelectorAll("button, [role=button]")) {
    if (!shown(button)) continue;
    const walker = document.createTreeWalker(button, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const lines = node.textContent.trim() === "" ? 0 : lines_of(node);
      if (lines > 2) {
        faults.push("the button '" + words(button) + "' takes " + lines + " lines");
        break;
      }
    }
  }

  // A table wider than the box that holds it must show that it scrolls: a box that cuts it, or
  // one whose scroll bar draws over the content only while it moves, hides the rest.
  for (const table of document.querySelectorAll("table")) {
    if (!shown(table)) continue;
    let box = table.parentElement;
    while (box && box !== document.body && getComputedStyle(box).overflowX === "visible") box = box.parentElement;
    if (!box || box === document.body || box.scrollWidth <= box.clientWidth + 1) continue;
    const style = getComputedStyle(box);
    const bar = box.offsetHeight - box.clientHeight - parseFloat(style.borderTopWidth) - parseFloat(style.borderBottomWidth);
    const scrolls = style.overflowX === "auto" || style.overflowX === "scroll";
    const cut = () => {
      const heads = [...table.querySelectorAll("thead th")].map((th) => th.textContent.trim()).filter(Boolean).join(", ");
      return "the table (" + heads.slice(0, 60) + ") is cut at " + box.clientWidth + " of " + box.scrollWidth + " px";
    };
    if (!scrolls || bar < 1) faults.push(cut() + " with no scroll bar");

    // The bar lies at the table's foot, often below the fold: wherever the box shows in the screen
    // area, a shaded edge beside it must show too, or the cut columns pass for the whole table.
    const area = (document.getElementById("content") ?? document.documentElement).getBoundingClientRect();
    const seen = (element) => {
      const rect = element.getBoundingClientRect();
      return Math.min(rect.bottom, area.bottom, innerHeight) - Math.max(rect.top, area.top, 0) > 0;
    };
    const cues = [...(box.parentElement?.querySelectorAll(":scope > .table-cue") ?? [])]
      .filter((cue) => cue.getAttribute("aria-hidden") === "true" && shown(cue) && Number(getComputedStyle(cue).opacity) > 0.5);
    if (cues.length === 0) faults.push(cut() + " with no shaded edge to show that it scrolls");
    else if (seen(box) && !cues.some(seen)) faults.push(cut() + " with its shaded edge out of view");
  }

  // Disabled means dimmed and no hand pointer; an opacity on a container counts.
  const dimmed = (element) => {
    for (let at = element; at && at !== document.body; at = at.parentElement) {
      if (Number(getComputedStyle(at).opacity) < 0.9) return true;
    }
    return false;
  };
  for (const button of document.querySelectorAll("button:disabled")) {
    if (button.getClientRects().length === 0) continue;
    const style = getComputedStyle(button);
    if (style.visibility !== "visible") continue;
    if (style.cursor === "pointer" || !dimmed(button)) {
      const name = (button.getAttribute("aria-label") || button.textContent || button.title || button.className).trim();
      faults.push("the disabled button '" + name + "' looks enabled");
    }
  }
  return faults;`;

/**
 * Runs in the page: the page or any box in it that scrolls sideways (or cuts its content at the
 * side), and controls that lie beyond the window's edge or a box that cuts them. A text cut with an
 * ellipsis is LOOK_AT_SCREEN's; a box hidden from the eye (a label for screen readers) is none.
 */
const LOOK_SIDEWAYS = `
  const faults = [];
  const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility === "visible";
  const words = (element) => (element.getAttribute("aria-label") || element.textContent || "").trim().replace(/\\s+/g, " ").slice(0, 50);
  const named = (element) => element.tagName.toLowerCase() + [...element.classList].map((name) => "." + name).join("");
  const page = document.scrollingElement;
  if (page.scrollWidth > page.clientWidth) faults.push("the page scrolls sideways: " + page.scrollWidth + " px in " + page.clientWidth + " px");
  for (const element of document.body.querySelectorAll("*")) {
    if (!shown(element) || element.clientWidth < 2) continue;
    const style = getComputedStyle(element);
    if (style.overflowX === "visible" || style.textOverflow === "ellipsis" || style.clipPath !== "none") continue;
    if (element.scrollWidth > element.clientWidth + 1)
      faults.push(named(element) + " ('" + words(element) + "') is " + element.scrollWidth + " px wide in " + element.clientWidth + " px");
  }
  const CONTROLS = "button, input, select, textarea, a[href], [role=button], [role=tab], [role=switch]";
  for (const control of document.querySelectorAll(CONTROLS)) {
    if (!shown(control)) continue;
    const rect = control.getBoundingClientRect();
    if (rect.width === 0) continue;
    let left = 0;
    let right = innerWidth;
    for (let box = control.parentElement; box && box !== document.body; box = box.parentElement) {
      if (getComputedStyle(box).overflowX === "visible") continue;
      const edge = box.getBoundingClientRect().left + box.clientLeft;
      left = Math.max(left, edge);
      right = Math.min(right, edge + box.clientWidth);
    }
    if (rect.left < left - 1 || rect.right > right + 1)
      faults.push("the control '" + words(control) + "' lies at " + Math.round(rect.left) + " to " + Math.round(rect.right) + " px, beyond " + Math.round(left) + " to " + Math.round(right) + " px");
  }
  return faults;`;

/** Runs in the page: whether the screen area (and an app's tab panel, when one shows) has text to read. */
const HAS_TEXT = `
  const readable = (element) => element !== null && element.innerText.trim() !== "";
  const content = document.getElementById("content");
  const panel = document.querySelector(".app-tabpanel");
  return readable(content) && (panel === null || readable(panel));`;

/**
 * The faults of the screen shown now: content wider than its slot, wrapped top-bar texts, cut
 * texts, tall buttons, tables cut with no scroll bar or shaded edge, disabled buttons that look
 * enabled, no text.
 */
export async function layout_faults(session) {
  const faults = await session.execute(LOOK_AT_SCREEN);
  if (!(await session.execute(HAS_TEXT))) faults.push("the screen area has no visible text");
  return faults;
}

/**
 * The faults of a screen's first frame, taken right after the click that opened it: while its code
 * or its data loads, the screen area still says something.
 */
export async function first_frame_faults(session) {
  return (await session.execute(HAS_TEXT)) ? [] : ["the screen area is blank while the screen loads"];
}

/**
 * The faults of a screen that must fit the window at any width: anything that scrolls sideways or
 * cuts its content at the side, and controls out of reach beyond an edge.
 */
export function sideways_faults(session) {
  return session.execute(LOOK_SIDEWAYS);
}
