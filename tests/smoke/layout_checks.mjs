// What a person sees of a screen at the window's size, checked in the page itself: content that does
// not fit its slot, a screen area with nothing to read, a disabled button that looks enabled, and
// top-bar texts that break onto a second line. Each check answers a list of faults (empty when the
// screen is fine), so a tour can gather them per screen.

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

/** Runs in the page: whether the screen area (and an app's tab panel, when one shows) has text to read. */
const HAS_TEXT = `
  const readable = (element) => element !== null && element.innerText.trim() !== "";
  const content = document.getElementById("content");
  const panel = document.querySelector(".app-tabpanel");
  return readable(content) && (panel === null || readable(panel));`;

/** The faults of the screen shown now: content wider than its slot, wrapped top-bar texts, disabled buttons that look enabled, no text. */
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
