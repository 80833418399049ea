// The portfolio answer as the host hands it over: the tool's own result, from whichever version of
// the tool is installed. Members the screens iterate or index are made the shape they expect, so a
// damaged or unexpected entry shows as an app with less to say, never as a crash.
import type { PortfolioApp, PerStore } from "../lib/portfolio_app";
import type { ReleaseEntry } from "../lib/release_model";

/** A portfolio answer with typed entries. */
export interface Portfolio {
  apps: PortfolioApp[];
  at: string;
}

type Members = Record<string, unknown>;

function members_of(value: unknown): Members | null {
  return typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Members) : null;
}

const texts = (value: unknown): string[] => (Array.isArray(value) ? value.filter((item) => typeof item === "string") : []);

function per_store(value: unknown): PerStore<string> {
  const item = members_of(value) ?? {};
  const side = (member: unknown) => (typeof member === "string" ? member : "");
  return { ios: side(item["ios"]), android: side(item["android"]) };
}


function release_entries(value: unknown): ReleaseEntry[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((element) => {
    const entry = members_of(element);
    if (!entry || (entry["store"] !== "ios" && entry["store"] !== "android")) return [];
    // A phase this page does not know keeps its name, so that it sorts after every known one.
    const phase = typeof entry["phase"] === "string" && entry["phase"] !== "" ? entry["phase"] : "other";
    return [{ ...entry, phase } as ReleaseEntry];
  });
}

function portfolio_entry(value: unknown): PortfolioApp | null {
  const entry = members_of(value);
  if (!entry) return null;
  const app: PortfolioApp = { ...(entry as PortfolioApp) };
  if (typeof entry["project"] !== "string") delete app.project;
  app.app = members_of(entry["app"]) as NonNullable<PortfolioApp["app"]> | null;
  app.summary = members_of(entry["summary"]) as NonNullable<PortfolioApp["summary"]> | null;
  app.catalog = members_of(entry["catalog"]) as NonNullable<PortfolioApp["catalog"]> | null;
  const release = members_of(entry["release"]);
  app.release = release ? { ...release, all: release_entries(release["all"]) } : null;
  app.storeErrors = per_store(entry["storeErrors"]);
  app.staleStores = per_store(entry["staleStores"]);
  const check = members_of(entry["check"]) ?? {};
  app.check = { problems: texts(check["problems"]), warnings: texts(check["warnings"]) };
  app.errors = texts(entry["errors"]);
  return app;
}

export function normalize_portfolio(value: unknown): Portfolio {
  const answer = members_of(value) ?? {};
  const apps = Array.isArray(answer["apps"]) ? answer["apps"] : [];
  return {
    apps: apps.map(portfolio_entry).filter((entry) => entry !== null),
    at: typeof answer["at"] === "string" ? answer["at"] : "",
  };
}
