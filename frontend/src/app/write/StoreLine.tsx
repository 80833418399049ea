// The store a console form belongs to, with its mark and the console's name.
import { StoreMark } from "../../ui/StoreMark";

const CONSOLE_NAMES: Readonly<Record<string, string>> = { apple: "App Store Connect", play: "Google Play Console" };

export function console_name(store: string): string {
  return CONSOLE_NAMES[store] ?? CONSOLE_NAMES["play"]!;
}

export function StoreLine({ store, text }: { store: string; text?: string }) {
  return (
    <div class="wf-store">
      <StoreMark store={store === "apple" ? "ios" : "android"} />
      <span>{text ?? console_name(store)}</span>
    </div>
  );
}
