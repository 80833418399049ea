// The App Store submission state as the panel reasons about it, from the tool's "apple.status"
// answer, which keeps App Store Connect's resource shapes (members under "attributes", links under
// "relationships").

export type SubmissionKind = "emptyDraft" | "waiting" | "inReview" | "unresolved" | "draft" | "done" | "other";

export interface AppleVersion {
  id: string;
  version: string;
  state: string;
  platform: string;
  buildId: string | null;
}

export interface SubmissionItem {
  id: string;
  kind: string;
  label: string;
  state: string;
  rejected: boolean;
}

export interface Submission {
  id: string;
  state: string;
  submitted: string | null;
  kind: SubmissionKind;
  items: SubmissionItem[];
}

export interface AppleBuild {
  id: string;
  number: string;
  state: string;
  uploaded: string | null;
  /** The app version the build was made for, when the tool knows it. */
  version: string | null;
  valid: boolean;
  /** The version text of the app version this build is attached to. */
  attachedTo: string | null;
}

export interface AppleStatus {
  versions: AppleVersion[];
  submissions: Submission[];
  builds: AppleBuild[];
  unresolved: Submission | null;
  busy: Submission | null;
  editable: AppleVersion | null;
  /** The version a submit or resubmit sends. */
  toSend: AppleVersion | null;
}

type Raw = Record<string, unknown>;

const is_record = (value: unknown): value is Raw => typeof value === "object" && value !== null && !Array.isArray(value);
const list_of = (value: unknown): Raw[] => (Array.isArray(value) ? value.filter(is_record) : []);
const record_of = (value: unknown): Raw => (is_record(value) ? value : {});

function text_of(value: unknown): string | null {
  if (typeof value === "string") return value;
  if (typeof value === "number" && Number.isFinite(value)) return String(value);
  return null;
}

const PLATFORM_NAMES: Readonly<Record<string, string>> = {
  IOS: "iOS",
  MAC_OS: "macOS",
  TV_OS: "tvOS",
  VISION_OS: "visionOS",
};

export function platform_name(platform: string): string {
  return PLATFORM_NAMES[platform] ?? platform;
}

const KIND_NAMES: Readonly<Record<string, string>> = {
  inAppPurchaseVersion: "in-app purchase",
  subscriptionVersion: "subscription",
  subscriptionGroupVersion: "subscription group",
  appStoreVersion: "app version",
};

const version_label = (version: AppleVersion): string => `app version ${version.version} (${platform_name(version.platform)})`;

/**
 * Each key's first element, as `find` would answer it: an answer lists thousands of versions,
 * submissions and builds, and a `find` for each of them would hold the page for seconds.
 */
function first_by<T>(elements: readonly T[], key: (element: T) => string | null): Map<string, T> {
  const found = new Map<string, T>();
  for (const element of elements) {
    const each = key(element);
    if (each !== null && !found.has(each)) found.set(each, element);
  }
  return found;
}

export const versions_by_id = (versions: readonly AppleVersion[]): ReadonlyMap<string, AppleVersion> => first_by(versions, (version) => version.id);

/** How a submission item reads: the app version it stands for, or its kind and id. */
export function item_label(kind: string, id: string, versions: ReadonlyMap<string, AppleVersion>): string {
  const version = kind === "appStoreVersion" ? versions.get(id) : undefined;
  if (version) return version_label(version);
  return `${KIND_NAMES[kind] ?? kind} ${id}`;
}

const KIND_BY_STATE: Readonly<Record<string, SubmissionKind>> = {
  WAITING_FOR_REVIEW: "waiting",
  IN_REVIEW: "inReview",
  UNRESOLVED_ISSUES: "unresolved",
  READY_FOR_REVIEW: "draft",
  COMPLETE: "done",
};

function submission_kind(state: string, id: string, empty_drafts: ReadonlySet<string>): SubmissionKind {
  if (state === "READY_FOR_REVIEW" && empty_drafts.has(id)) return "emptyDraft";
  return KIND_BY_STATE[state] ?? "other";
}

function parse_versions(raw: unknown): AppleVersion[] {
  return list_of(raw).flatMap((entry) => {
    const id = text_of(entry["id"]);
    const attributes = record_of(entry["attributes"]);
    const version = text_of(attributes["versionString"]);
    if (!id || !version) return [];
    const build = record_of(record_of(record_of(entry["relationships"])["build"])["data"]);
    return [
      {
        id,
        version,
        state: text_of(attributes["appVersionState"]) ?? text_of(attributes["appStoreState"]) ?? "",
        platform: text_of(attributes["platform"]) ?? "IOS",
        buildId: text_of(build["id"]),
      },
    ];
  });
}

function parse_items(raw: unknown, versions: ReadonlyMap<string, AppleVersion>): SubmissionItem[] {
  return list_of(raw).map((item) => {
    const id = text_of(item["id"]) ?? "";
    const kind = text_of(item["kind"]) ?? "";
    const state = text_of(item["state"]) ?? "";
    return { id, kind, label: item_label(kind, id, versions), state, rejected: state === "REJECTED" };
  });
}

function parse_submissions(data: Raw, versions: readonly AppleVersion[]): Submission[] {
  const empty_drafts = new Set(list_ids(data["emptyDrafts"]));
  const unresolved = first_by(list_of(data["unresolved"]), (candidate) => text_of(candidate["id"]));
  const by_id = versions_by_id(versions);
  return list_of(data["subs"]).flatMap((entry) => {
    const id = text_of(entry["id"]);
    if (!id) return [];
    const attributes = record_of(entry["attributes"]);
    const state = text_of(attributes["state"]) ?? "";
    const items = unresolved.get(id)?.["items"];
    return [
      {
        id,
        state,
        submitted: text_of(attributes["submittedDate"]),
        kind: submission_kind(state, id, empty_drafts),
        items: parse_items(items, by_id),
      },
    ];
  });
}

function list_ids(raw: unknown): string[] {
  return Array.isArray(raw) ? raw.flatMap((id) => (typeof id === "string" ? [id] : [])) : [];
}

function parse_builds(data: Raw, versions: readonly AppleVersion[]): AppleBuild[] {
  const version_texts = record_of(data["buildVersions"]);
  const attached_to = first_by(versions, (version) => version.buildId);
  const seen = new Set<string>();
  return [...list_of(data["builds"]), ...list_of(data["attachedBuilds"])].flatMap((entry) => {
    const id = text_of(entry["id"]);
    const attributes = record_of(entry["attributes"]);
    const number = text_of(attributes["version"]);
    // The same build may come both as uploaded and as attached: the first copy is kept.
    if (!id || !number || seen.has(id)) return [];
    seen.add(id);
    const state = text_of(attributes["processingState"]) ?? "";
    return [
      {
        id,
        number,
        state,
        uploaded: text_of(attributes["uploadedDate"]),
        version: text_of(version_texts[id]),
        valid: state === "VALID",
        attachedTo: attached_to.get(id)?.version ?? null,
      },
    ];
  });
}

const EDITABLE_STATES: ReadonlySet<string> = new Set([
  "PREPARE_FOR_SUBMISSION",
  "READY_FOR_REVIEW",
  "REJECTED",
  "METADATA_REJECTED",
  "INVALID_BINARY",
  "DEVELOPER_REJECTED",
]);

function named_by(submission: Submission | null, versions: readonly AppleVersion[]): AppleVersion | null {
  if (!submission) return null;
  const labels = new Set(submission.items.filter((item) => item.kind === "appStoreVersion").map((item) => item.label));
  return versions.find((version) => labels.has(version_label(version))) ?? null;
}

export function parse_apple_status(raw: unknown): AppleStatus {
  const data = record_of(raw);
  const versions = parse_versions(data["versions"]);
  const submissions = parse_submissions(data, versions);
  const unresolved = submissions.find((entry) => entry.kind === "unresolved") ?? null;
  const busy = submissions.find((entry) => entry.kind === "waiting" || entry.kind === "inReview") ?? null;
  const named = named_by(unresolved, versions);
  const editable = named ?? versions.find((version) => EDITABLE_STATES.has(version.state)) ?? null;
  return {
    versions,
    submissions,
    builds: parse_builds(data, versions),
    unresolved,
    busy,
    editable,
    toSend: unresolved ? named : editable,
  };
}
