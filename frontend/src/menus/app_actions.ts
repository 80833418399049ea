// What the app menus share: the provider services they act through, copying with a toast, and
// opening an app's page in a store console.
import type { DataValue } from "../data/data_provider";
import type { Store } from "../host/host_records";
import type { AppRecord } from "../lib/app_record";
import { asc_app_link, play_app_link } from "../lib/console_links";
import { copy_text } from "../lib/copy_text";
import { open_link } from "../lib/open_link";
import { page_text } from "../texts/page_text";
import type { MenuItem } from "./menu_entry";

export type AppMenuData = Pick<DataValue, "accounts" | "statusFor" | "invalidate" | "toast" | "updateOverrides">;

export async function copy_with_toast(data: Pick<DataValue, "toast">, text: string): Promise<void> {
  if (await copy_text(text)) data.toast({ kind: "ok", title: page_text("cm.copied") });
  else data.toast({ kind: "bad", title: page_text("health.copyFailed") });
}

export const CONSOLE_NAMES: Readonly<Record<Store, string>> = {
  ios: "App Store Connect",
  android: "Google Play Console",
};

/** The App Store app id: the store app's own, else what the portfolio read or the folder's config names. */
function app_store_id(data: AppMenuData, app: AppRecord): string | null {
  if (app.ios) return app.ios.app.id;
  const entry = data.statusFor(app);
  return entry?.app?.platforms?.ios?.ascAppId ?? entry?.summary?.apple?.appId ?? null;
}

export function console_link_of(data: AppMenuData, app: AppRecord, store: Store): string {
  if (store === "ios") return asc_app_link(app_store_id(data, app));
  const account_id = app.android?.account ?? app.project?.playAccount ?? null;
  return play_app_link(data.statusFor(app), data.accounts.find((account) => account.id === account_id));
}

export function open_console(data: AppMenuData, app: AppRecord, store: Store): void {
  void open_link(console_link_of(data, app, store), data.toast);
}

/** "Open in App Store Connect" or "Open in Google Play Console" for the app's page there. */
export function open_in_console_item(data: AppMenuData, app: AppRecord, store: Store): MenuItem {
  return {
    label: page_text("cm.openIn", { place: CONSOLE_NAMES[store] }),
    icon: "external",
    onSelect: () => open_console(data, app, store),
  };
}
