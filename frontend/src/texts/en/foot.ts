import type { NamespaceTexts } from "../namespace_texts";

export default {
  cli: "CLI {version} running",
  cliDown: "CLI not running",
  cliStarting: "Starting the CLI",
  lastRead: "Stores read {when}",
  neverRead: "Stores not read yet",
} satisfies NamespaceTexts;
