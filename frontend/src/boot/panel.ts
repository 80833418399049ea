// The boot script's error panel, built with plain DOM calls: it must work when the page's own bundle
// never loaded. Only classes are used for its look; the production policy refuses style attributes.
import { BUTTONS, NOTES } from "./panel_texts";

export interface PanelContent {
  title: string;
  lead: string;
  headline: string;
  detail: string;
}

export interface PanelActions {
  /** Copies the details; yields the note to show. */
  copy(detail: string): Promise<string>;
  reload(): void;
  /** Resets the saved state; yields the note to show, or null when nothing happened. */
  reset(): Promise<string | null>;
}

function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  classes: string,
  text?: string,
): HTMLElementTagNameMap[K] {
  const node = document.createElement(tag);
  if (classes) node.className = classes;
  if (text !== undefined) node.textContent = text;
  return node;
}

function button(classes: string, label: string, onclick: () => void): HTMLButtonElement {
  const node = element("button", classes, label);
  node.type = "button";
  node.addEventListener("click", onclick);
  return node;
}

/** Replaces the content of `host` with the panel. */
export function render_panel(host: HTMLElement, content: PanelContent, actions: PanelActions): void {
  const panel = element("div", "crash crash-full");
  panel.id = "boot-fallback";
  panel.setAttribute("role", "alert");
  panel.setAttribute("data-crash", "boot");
  const box = element("div", "crash-box");
  panel.append(box);

  const details = element("details", "");
  details.append(element("summary", "", "Details"), element("pre", "crash-detail selectable", content.detail));

  const note = element("p", "small muted");
  note.setAttribute("role", "status");
  const show_note = (text: string | null): void => {
    if (text !== null) note.textContent = text;
  };

  const reset = button("btn btn-ghost", BUTTONS.reset, () => {
    void actions.reset().then(show_note);
  });
  reset.title = BUTTONS.reset_tooltip;
  const row = element("div", "actions");
  row.append(
    button("btn", BUTTONS.copy, () => {
      void actions.copy(content.detail).then(show_note);
    }),
    button("btn btn-primary", BUTTONS.reload, () => actions.reload()),
    reset,
  );

  box.append(
    element("h2", "", content.title),
    element("p", "", content.lead),
    element("pre", "crash-msg selectable", content.headline),
    details,
    row,
    note,
    element("p", "small muted", NOTES.logs),
  );
  host.replaceChildren(panel);
}
