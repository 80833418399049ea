import type { NamespaceTexts } from "../dictionaries";

export default {
  cut: "Cut",
  copy: "Copy",
  paste: "Paste",
  selectAll: "Select all",
  pin: "Pin: keeps this menu open",
  unpin: "Unpin",
  closePanel: "Close",
  gone: "Gone: what this menu was for is not on screen now.",
  menu: "Menu",
  tearOff: "Ctrl+click or middle-click: pin this submenu",
} satisfies NamespaceTexts;
