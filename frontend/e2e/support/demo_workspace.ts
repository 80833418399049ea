// The demo workspace (examples/demo) as the host keeps it after a start: an account per store of
// each credential profile, an app folder per registry entry, and a studio per organisation.
import { createHash } from "node:crypto";
import type { Account, ProjectView, Studio } from "../../src/host/host_records";
import { STUDIO_COLORS } from "../../src/host/settings_defaults";
import { profile_client_email, type DemoFolder, type DemoProfile, type JsonObject, type SampleStore } from "./sample_store";

export const FIXTURE_HOME = "/home/demo";
/** Where the fixture places the demo workspace's app folders. */
export const FIXTURE_WORKSPACE = `${FIXTURE_HOME}/ferroquill-demo`;

/** What the host's `sha256_id` gives: the first 8 bytes of SHA-256 over the text, in hex. */
export function sha256_id(text: string): string {
  return createHash("sha256").update(text).digest("hex").slice(0, 16);
}

/** A workspace account with the sample store's account that its key signs in as. */
export interface WorkspaceAccount {
  account: Account;
  sample_id: string | null;
}

function profile_kind(profile: DemoProfile): Account["kind"] {
  return profile["ASC_KEY_ID"] ? "apple" : "play";
}

// The tool tells accounts apart by their keys: the App Store key id, the service account e-mail.
function sample_account_id(store: SampleStore, profile: DemoProfile): string | null {
  if (profile_kind(profile) === "apple") {
    return store.accounts.apple.find((account) => account.keyId === profile["ASC_KEY_ID"])?.id ?? null;
  }
  const email = profile_client_email(profile);
  return store.accounts.play.find((account) => account.clientEmail === email)?.id ?? null;
}

function organisation_of(store: SampleStore, kind: Account["kind"], sample_id: string | null): string | null {
  if (kind === "apple") return store.accounts.apple.find((account) => account.id === sample_id)?.team ?? null;
  return store.accounts.play.find((account) => account.id === sample_id)?.developer ?? null;
}

export function workspace_accounts(store: SampleStore, created: string): { accounts: WorkspaceAccount[]; studios: Studio[] } {
  // One studio per organisation that owns a key of the workspace, as a user would group them.
  const studios: Studio[] = [];
  const accounts = [...store.profiles].map(([name, profile]) => {
    const kind = profile_kind(profile);
    const sample_id = sample_account_id(store, profile);
    const organisation = organisation_of(store, kind, sample_id);
    let studio = studios.find((known) => known.name === organisation) ?? null;
    if (!studio && organisation) {
      const color = STUDIO_COLORS[studios.length % STUDIO_COLORS.length] ?? "indigo";
      studio = { id: sha256_id(`studio:${organisation}`), name: organisation, color, logo: null, created };
      studios.push(studio);
    }
    const account: Account = {
      id: sha256_id(`${kind}:${name}`),
      label: profile["label"] ?? name,
      kind,
      created,
      studio: studio?.id ?? null,
      profile: name,
      developerId: profile["PLAY_DEVELOPER_ID"] ?? null,
    };
    return { account, sample_id };
  });
  return { accounts, studios };
}

export function folder_project(folder: DemoFolder, accounts: Account[], added: string): ProjectView {
  const path = `${FIXTURE_WORKSPACE}/${folder.folder}`;
  // The folder's config names the credential profiles it uses; the fixture maps them as a user would.
  const profiles = folder.config?.["accounts"] as JsonObject | undefined;
  const account_for = (kind: Account["kind"]) =>
    accounts.find((account) => account.kind === kind && account.profile === profiles?.[kind])?.id ?? null;
  return {
    id: sha256_id(`project:${path}`),
    path,
    name: folder.name,
    playAccount: account_for("play"),
    appleAccount: account_for("apple"),
    added,
    missing: folder.config === null,
    ferroquillPin: null,
  };
}
