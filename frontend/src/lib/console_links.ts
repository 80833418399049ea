// Addresses of the store consoles' pages for an app or an account. Ids go into the address only
// when they have the shape the console uses (digits), so a stray value never opens a wrong page.
import { console_page } from "./console_pages";
import type { PortfolioApp } from "./portfolio_app";

export const APP_STORE_CONNECT = "https://appstoreconnect.apple.com";
export const PLAY_CONSOLE = "https://play.google.com/console";

export interface ConsoleIds {
  appleAppId?: string | null | undefined;
  playDeveloperId?: string | null | undefined;
  playAppId?: string | null | undefined;
}

function digits(id: string | null | undefined): string | null {
  const trimmed = id?.trim() ?? "";
  return /^\d+$/.test(trimmed) ? trimmed : null;
}

/** The address of a console page by id; null for an id the table does not know. */
export function console_link(page_id: string, ids: ConsoleIds): string | null {
  const page = console_page(page_id);
  if (!page) return null;
  if (page.store === "apple") {
    if (page.scope === "account") return `${APP_STORE_CONNECT}${page.path}`;
    const app = digits(ids.appleAppId);
    return app === null ? `${APP_STORE_CONNECT}/apps` : `${APP_STORE_CONNECT}/apps/${app}${page.path}`;
  }
  const developer = digits(ids.playDeveloperId);
  if (developer === null) return `${PLAY_CONSOLE}/u/0/developers`;
  const base = `${PLAY_CONSOLE}/u/0/developers/${developer}`;
  if (page.scope === "developer") return `${base}/${page.path}`;
  const app = digits(ids.playAppId);
  return app === null ? `${base}/app-list` : `${base}/app/${app}/${page.path}`;
}

/** The App Store Connect distribution page of an app, or the apps list without an id. */
export function asc_app_link(app_id: string | null | undefined): string {
  const id = app_id?.trim();
  return id ? `${APP_STORE_CONNECT}/apps/${encodeURIComponent(id)}/distribution` : `${APP_STORE_CONNECT}/apps`;
}

const DEVELOPER_ID = /^\d{1,25}$/;

/**
 * The Play Console dashboard of an app. The portfolio read's developer id comes first; the Play
 * account's saved one fills in when the tool could not tell.
 */
export function play_app_link(
  entry: PortfolioApp | null | undefined,
  play_account: { developerId?: string | null | undefined } | null | undefined,
): string {
  const android = entry?.app?.platforms?.android;
  const developer = [android?.developerId, play_account?.developerId]
    .map((id) => id?.trim() ?? "")
    .find((id) => DEVELOPER_ID.test(id));
  return console_link("play.dashboard", { playDeveloperId: developer ?? null, playAppId: android?.appId ?? null }) as string;
}
