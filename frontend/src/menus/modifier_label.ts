/** The label of the command key in shortcut hints: "⌘" on Apple systems, else "Ctrl". */
export function modifier_label(platform: string = globalThis.navigator?.platform ?? ""): string {
  return /Mac|iPhone|iPad/.test(platform) ? "⌘" : "Ctrl";
}
