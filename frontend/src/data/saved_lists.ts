// The saved-state lists as the host hands them over. Anything that does not match what the page
// needs is dropped or defaulted here, never an error: a damaged or newer state file must still
// leave the page usable.
import type { Account, Overrides, Pair, ProjectView, QuietHours, Settings, Studio, StudioColor, UpdateChannel } from "../host/host_records";
import { DEFAULT_SETTINGS, STUDIO_COLORS } from "../host/settings_defaults";

type Members = Record<string, unknown>;

function members_of(value: unknown): Members | null {
  return typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Members) : null;
}

const is_text = (value: unknown): value is string => typeof value === "string";
const filled_text = (value: unknown): string | null => (is_text(value) && value !== "" ? value : null);
const text_or = (value: unknown, fallback: string): string => (is_text(value) ? value : fallback);

/** The objects of a list with a text `id`, the first of each id. */
function first_by_id(value: unknown, keep: (item: Members) => boolean = () => true): Members[] {
  if (!Array.isArray(value)) return [];
  const seen = new Set<string>();
  const items: Members[] = [];
  for (const element of value) {
    const item = members_of(element);
    if (!item || !is_text(item["id"]) || seen.has(item["id"]) || !keep(item)) continue;
    seen.add(item["id"]);
    items.push(item);
  }
  return items;
}

function last_path_part(path: string): string {
  return path.split(/[/\\]/).filter((part) => part !== "").pop() ?? "";
}

export function normalize_projects(value: unknown): ProjectView[] {
  return first_by_id(value, (item) => is_text(item["path"])).map((item) => {
    const path = item["path"] as string;
    const name = is_text(item["name"]) ? item["name"].trim() : "";
    return {
      id: item["id"] as string,
      path,
      name: name || last_path_part(path),
      playAccount: filled_text(item["playAccount"]),
      appleAccount: filled_text(item["appleAccount"]),
      added: text_or(item["added"], ""),
      missing: item["missing"] === true,
      ferroquillPin: filled_text(item["ferroquillPin"]),
    };
  });
}

export function normalize_accounts(value: unknown): Account[] {
  return first_by_id(value, (item) => item["kind"] === "play" || item["kind"] === "apple").map((item) => ({
    id: item["id"] as string,
    label: text_or(item["label"], item["id"] as string),
    kind: item["kind"] as Account["kind"],
    created: text_or(item["created"], ""),
    studio: filled_text(item["studio"]),
    profile: filled_text(item["profile"]),
    developerId: filled_text(item["developerId"]),
  }));
}

export function normalize_studios(value: unknown): Studio[] {
  return first_by_id(value).map((item) => {
    const color = item["color"];
    const logo = item["logo"];
    return {
      id: item["id"] as string,
      name: text_or(item["name"], item["id"] as string),
      color: STUDIO_COLORS.includes(color as StudioColor) ? (color as StudioColor) : "slate",
      logo: is_text(logo) && logo.startsWith("data:image/") ? logo : null,
      created: text_or(item["created"], ""),
    };
  });
}

function entries_with<K extends string>(value: unknown, names: readonly [K, K]): Record<K, string>[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((element) => {
    const item = members_of(element);
    if (!item || !names.every((name) => is_text(item[name]))) return [];
    return [{ [names[0]]: item[names[0]], [names[1]]: item[names[1]] } as Record<K, string>];
  });
}

export function normalize_overrides(value: unknown): Overrides {
  const item = members_of(value) ?? {};
  const ignored = item["ignored"];
  return {
    pairs: entries_with(item["pairs"], ["ios", "android"]) as Pair[],
    unpairs: entries_with(item["unpairs"], ["ios", "android"]) as Pair[],
    links: entries_with(item["links"], ["key", "project"]),
    appStudio: entries_with(item["appStudio"], ["key", "studio"]),
    ignored: Array.isArray(ignored) ? ignored.filter(is_text) : [],
  };
}

const EVERY_MINUTES: readonly number[] = [0, 5, 15, 30, 60];
const CLOCK_TIME = /^(?:[01]\d|2[0-3]):[0-5]\d$/;

const finite_or = (value: unknown, fallback: number) => (typeof value === "number" && Number.isFinite(value) ? value : fallback);
const boolean_or = (value: unknown, fallback: boolean) => (typeof value === "boolean" ? value : fallback);
const clock_or = (value: unknown, fallback: string) => (is_text(value) && CLOCK_TIME.test(value) ? value : fallback);

export function normalize_settings(value: unknown): Settings {
  const item = members_of(value);
  const defaults = DEFAULT_SETTINGS;
  if (!item) return structuredClone(defaults) as Settings;
  const refresh = members_of(item["refresh"]) ?? {};
  const cache = members_of(item["cache"]) ?? {};
  const notify = members_of(item["notify"]) ?? {};
  const quiet = members_of(notify["quietHours"]) ?? {};
  const every = refresh["everyMinutes"];
  const channel = item["channel"];
  const switches = ["reviewState", "rejected", "approved", "live", "lowReviews", "crash"] as const;
  const quietHours: QuietHours = {
    enabled: boolean_or(quiet["enabled"], defaults.notify.quietHours.enabled),
    from: clock_or(quiet["from"], defaults.notify.quietHours.from),
    to: clock_or(quiet["to"], defaults.notify.quietHours.to),
  };
  return {
    refresh: {
      autoMinutes: finite_or(refresh["autoMinutes"], defaults.refresh.autoMinutes),
      onLaunch: boolean_or(refresh["onLaunch"], defaults.refresh.onLaunch),
      parallel: finite_or(refresh["parallel"], defaults.refresh.parallel),
      icons: boolean_or(refresh["icons"], defaults.refresh.icons),
      autoRead: boolean_or(refresh["autoRead"], defaults.refresh.autoRead),
      everyMinutes: EVERY_MINUTES.includes(every as number) ? (every as number) : defaults.refresh.everyMinutes,
    },
    cache: { keepDays: finite_or(cache["keepDays"], defaults.cache.keepDays) },
    notify: {
      ...(Object.fromEntries(switches.map((name) => [name, boolean_or(notify[name], defaults.notify[name])])) as Record<
        (typeof switches)[number],
        boolean
      >),
      quietHours,
    },
    channel: channel === "dev" || channel === "beta" ? (channel as UpdateChannel) : "stable",
  };
}
