import type { NamespaceTexts } from "../namespace_texts";

export default {
  resolve: "Finding the download",
  download: "Downloading",
  verify: "Verifying",
  unpack: "Unpacking",
  install: "Installing",
  done: "Done",
  error: "Failed",
  cancelled: "Cancelled",
} satisfies NamespaceTexts;
