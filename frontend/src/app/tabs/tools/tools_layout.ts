// The tab's layout choice, kept in the page's storage so it survives a reload.
export const DENSE_KEY = "fq.tools.dense";

export type ToolsLayout = "cards" | "list";

export function load_layout(storage: Pick<Storage, "getItem"> | null): ToolsLayout {
  try {
    return storage?.getItem(DENSE_KEY) === "1" ? "list" : "cards";
  } catch {
    return "cards";
  }
}

export function save_layout(storage: Pick<Storage, "setItem"> | null, layout: ToolsLayout): void {
  try {
    storage?.setItem(DENSE_KEY, layout === "list" ? "1" : "0");
  } catch {
    // Storage that refuses keeps the choice for this visit only.
  }
}
