// The icon names the pages use; the glyph behind each one is chosen in one place, the icon set module.
export const ICON_NAMES = [
  "portfolio", "folder", "folderPlus", "key", "package", "settings", "search", "refresh",
  "chevronRight", "chevronDown", "plus", "x", "check", "alert", "alertCircle", "info", "external",
  "download", "trash", "star", "message", "activity", "tag", "text", "plane", "rocket", "shield",
  "clock", "command", "globe", "moon", "sun", "terminal", "copy", "image", "users", "layers",
  "sparkle", "pause", "cube", "arrowRight", "arrowLeft", "dot", "phone", "keyboard", "database",
  "wand", "building", "more", "gauge", "eye", "eyeOff", "link", "unlink", "bell", "filter", "play",
  "send", "edit", "upload", "sliders", "rotate", "cloud", "coins", "chart", "flask", "grid",
  "clipboard", "share", "lock", "question", "pin", "pinOff", "wrench", "cloudDownload", "shieldCheck",
  "appWindow", "bellSlash", "spinner", "power",
] as const;

export type IconName = (typeof ICON_NAMES)[number];
export type IconWeight = "regular" | "fill" | "bold";
