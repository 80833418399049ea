// The stand-in tool's "project.editable" of an app folder (cli-sim/src/methods/folder_reads.cpp,
// read_editable), as it answers before any edit: the folder's own config, the languages and listing
// entries of the sample app, its screenshot captions, the store text limits.
import type { Fixture } from "./fixtures";
import type { Json, JsonObject } from "./sample_store";
import { command_line, succeeded, type ToolRunResult } from "./tool_runs";

const LIMITS = {
  play: { title: 30, short: 80, full: 4000, whatsNew: 500 },
  apple: { name: 30, subtitle: 30, promotionalText: 170, keywords: 100, description: 4000, whatsNew: 4000 },
  iap: { name: 30, description: 45 },
  appleSub: { name: 30, description: 45 },
  reviewNotesBytes: 4000,
};

interface Listings {
  languages?: { id: string; apple?: string; play?: string[] }[];
  play?: Record<string, JsonObject>;
  apple?: Record<string, JsonObject>;
}

function entries(listings: Listings, store: "apple" | "play"): JsonObject[] {
  const by_code = listings[store] ?? {};
  return (listings.languages ?? []).flatMap((language) => {
    const codes = store === "apple" ? (language.apple ? [language.apple] : []) : (language.play ?? []);
    return codes.map((code) => ({
      language: language.id,
      lang: code,
      values: by_code[code] ?? {},
      exists: code in by_code,
      codes: [code],
    }));
  });
}

/** The answer for one folder app of the fixture, with the store sides its config names. */
export function folder_editable(fixture: Fixture, target: string): ToolRunResult {
  const found = fixture.apps.find((entry) => entry.target === target);
  if (!found || found.portfolio.kind !== "folder") throw new Error(`no app folder ${target} in the fixture`);
  const { config, name } = found.portfolio;
  const listings = ((found.app as unknown as { listings?: Listings }).listings ?? {}) as Listings;
  const primary = found.app.apple?.primaryLocale ?? "";
  const data: JsonObject = {
    config,
    contact: null,
    demoAccount: "",
    limits: LIMITS,
    languages: (listings.languages ?? []) as unknown as Json,
    files: { config: "ferroquill.config.json", contact: ".ferroquill/contact.json", play: "store/listing.md", apple: "store/appstore.md", shotsCopy: "store/copy.json" },
    git: { repo: false, uncommitted: [] },
    appName: name,
    appleName: (listings.apple?.[primary]?.["name"] as string | undefined) ?? "",
    allowPlatformMentions: [],
  };
  // A store side is the config's to name.
  if ("play" in config) data["play"] = entries(listings, "play");
  if ("apple" in config) data["apple"] = entries(listings, "apple");
  const captions = (found.app as unknown as { shotsCopy?: JsonObject }).shotsCopy;
  if (captions && Object.keys(captions).length > 0) data["shotsCopy"] = captions;
  return succeeded(fixture.now, { command: command_line("project.editable"), lines: ["[local] reading ferroquill.config.json and the listing files"] }, data);
}
