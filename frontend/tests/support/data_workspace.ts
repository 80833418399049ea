// A small workspace for the data layer's tests: app folders with their accounts, the host's
// answers for the start-up loads, and live portfolio answers built from release lists.
import type { ProjectView, Settings } from "../../src/host/host_records";
import { DEFAULT_SETTINGS } from "../../src/host/settings_defaults";
import type { PortfolioApp } from "../../src/lib/portfolio_app";
import type { ReleaseEntry } from "../../src/lib/release_model";
import { APPLE, DEFAULT_ACCOUNTS, folder, PLAY } from "./app_list_inputs";
import type { Handler } from "./answering_host";

export function workspace_folders(count: number): ProjectView[] {
  return Array.from({ length: count }, (_, n) => ({ ...folder(`f${n}`, { apple: APPLE, play: PLAY }), name: `App ${n}` }));
}

export function settings_with(refresh: Partial<Settings["refresh"]> = {}): Settings {
  const settings = structuredClone(DEFAULT_SETTINGS) as Settings;
  return { ...settings, refresh: { ...settings.refresh, ...refresh } };
}

/** The answers of the start-up loads for these folders, the default accounts and the settings. */
export function startup_answers(folders: ProjectView[], settings: Settings = settings_with()): Record<string, Handler> {
  return {
    app_info: () => ({ version: "0.8.77", identifier: "dev.ferroquill.desktop", platform: "windows", debug: false, home: "/home/dev" }),
    projects_list: () => folders,
    accounts_list: () => DEFAULT_ACCOUNTS,
    workspace_get: () => ({ studios: [], overrides: { pairs: [], unpairs: [], links: [], appStudio: [], ignored: [] }, settings }),
    store_apps_cached: () => [],
    sidecar_status: () => ({ running: true, version: "1.0.0", protocol: "ferroquill-desktop/1", methods: [], tool: null }),
  };
}

/** A live portfolio entry of a folder, with its releases. */
export function live_entry(project: ProjectView, releases: ReleaseEntry[], more: Partial<PortfolioApp> = {}): PortfolioApp {
  return {
    project: project.path,
    app: { name: project.name, id: project.id, platforms: { ios: { bundleId: "b" }, android: { packageName: "p" } } },
    release: { source: "live", all: releases },
    storeErrors: { ios: "", android: "" },
    ...more,
  };
}
