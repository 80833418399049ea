import type { NamespaceTexts } from "../namespace_texts";

export default {
  title: "ferroquill",
  pin: "Pin (stays open)",
  unpin: "Unpin",
  close: "Close",
  gone: "This menu is gone for now.",
  none: "Nothing matches",
  tearOff: "Ctrl+click or middle-click: pin",
} satisfies NamespaceTexts;
