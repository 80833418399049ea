/** The label of the shortcut modifier key: "⌘" on Apple platforms, else "Ctrl". */
export function modifier_label(platform: string = globalThis.navigator?.platform ?? ""): "⌘" | "Ctrl" {
  return /Mac|iPhone|iPad/.test(platform) ? "⌘" : "Ctrl";
}
