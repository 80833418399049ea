// The listing fields of both stores as the listing editors show them, and the rules of those
// editors that need no DOM: limits, which fields a store-only App Store listing lets through, the
// version a push names, and the store preview card.
import type { EditOp, PendingEdit } from "../../../data/unsaved_edits";
import { first_character } from "../../../lib/first_character";
import type { ListingStore } from "../../../lib/listing_checks/finding";

export interface ListingField {
  field: string;
  /** The text key of the label. */
  label: string;
  rows: number;
  mono?: boolean;
  /** Shown by the folder editor only: the live texts of a store-only app have none. */
  folder_only?: boolean;
}

export const LISTING_FIELDS: Record<ListingStore, readonly ListingField[]> = {
  play: [
    { field: "title", label: "lst.title", rows: 1 },
    { field: "short", label: "lst.short", rows: 1 },
    { field: "full", label: "lst.full", rows: 10 },
    { field: "whatsNew", label: "lst.whatsNew", rows: 4, folder_only: true },
  ],
  apple: [
    { field: "name", label: "lst.name", rows: 1 },
    { field: "subtitle", label: "lst.subtitle", rows: 1 },
    { field: "promotionalText", label: "lst.promo", rows: 3 },
    { field: "keywords", label: "lst.keywords", rows: 1, mono: true },
    { field: "description", label: "lst.description", rows: 10 },
    { field: "whatsNew", label: "lst.whatsNew", rows: 4 },
  ],
};

/** The store-only editor has no folder to read limits from, so it uses the stores' own. */
export const STORE_ONLY_LIMITS: Record<ListingStore, Readonly<Record<string, number>>> = {
  play: { title: 30, short: 80, full: 4000 },
  apple: { name: 30, subtitle: 30, promotionalText: 170, keywords: 100, description: 4000, whatsNew: 4000 },
};

// What App Store Connect lets change on the live app while no new version is being prepared.
const APPLE_ALWAYS_EDITABLE: ReadonlySet<string> = new Set(["name", "subtitle", "promotionalText"]);

/** Whether a store-only listing field takes input, given whether an App Store version is in preparation. */
export function store_only_field_enabled(store: ListingStore, field: string, apple_editable: boolean): boolean {
  return store === "play" || apple_editable || APPLE_ALWAYS_EDITABLE.has(field);
}

const VERSION_TEXT = /^\d+(\.\d+){0,2}$/;

/** The App Store push names a version: one to three dot-separated unsigned numbers. */
export function is_version_text(text: string): boolean {
  return VERSION_TEXT.test(text);
}

export function listing_op(store: ListingStore, lang: string, field: string, value: string): EditOp {
  return { kind: "listing", store, lang, field, value };
}

/** The listing edits of one store and language among a folder's pending edits, by field. */
export function column_edits(pending: readonly PendingEdit[], store: ListingStore, lang: string): Map<string, PendingEdit> {
  const found = new Map<string, PendingEdit>();
  for (const edit of pending) {
    const op = edit.op;
    if (op.kind === "listing" && op.store === store && op.lang === lang) found.set(op.field, edit);
  }
  return found;
}

/** The codes a language's listing sections go by on each store; both stores may use the same code. */
export type StoreCodes = Partial<Record<ListingStore, readonly string[]>>;

const codes_of = (codes: StoreCodes, store: string): readonly string[] =>
  (store === "play" || store === "apple" ? codes[store] : undefined) ?? [];

/** Pending listing edits made under one of the given codes of their own store. */
export function language_edit_count(pending: readonly PendingEdit[], codes: StoreCodes): number {
  return pending.filter((edit) => edit.op.kind === "listing" && codes_of(codes, edit.op.store).includes(edit.op.lang)).length;
}

/** The warning a listing section's status earns: "draft" is a machine draft, anything else untranslated. */
export function status_text_key(status: string | undefined): string | null {
  if (!status) return null;
  return status === "draft" ? "ed.statusDraft" : "ed.statusTranslate";
}

const PREVIEW_CUT = 180;

export interface PreviewCard {
  initial: string;
  name: string | null;
  /** Google Play's short description or the App Store subtitle; null shows "No subtitle yet". */
  sub: string | null;
  promo: string | null;
  description: string | null;
  more: boolean;
}

const present = (text: string | undefined): string | null => (text && text.trim() !== "" ? text : null);

/** The store preview card of one column: what a store page would show above the fold. */
export function preview_card(store: ListingStore, values: Readonly<Record<string, string>>, app_name: string): PreviewCard {
  const name = present(store === "play" ? values["title"] : values["name"]) ?? present(app_name);
  const first = name === null ? undefined : first_character(name.trim());
  const description = present(store === "play" ? values["full"] : values["description"]);
  return {
    initial: first ? first.toUpperCase() : "?",
    name,
    sub: present(store === "play" ? values["short"] : values["subtitle"]),
    promo: store === "apple" ? present(values["promotionalText"]) : null,
    description,
    more: description !== null && [...description].length > PREVIEW_CUT,
  };
}

/** The version box starts at the version being prepared for the App Store, else the next release's. */
export function initial_version(next: { version?: string | null; ios?: { version?: string | null } | null } | null | undefined): string {
  return next?.ios?.version?.trim() || next?.version?.trim() || "";
}

/** What "listing.set" sends for one column: every changed field with its pending text. */
export function changed_fields(edits: ReadonlyMap<string, PendingEdit>): Record<string, string> {
  const fields: Record<string, string> = {};
  for (const [field, edit] of edits) fields[field] = typeof edit.op.value === "string" ? edit.op.value : "";
  return fields;
}

/**
 * A live push sends only the changed fields, so only their errors stop it: a problem the store
 * already holds in an untouched field must not keep the user from fixing another one.
 */
export function live_push_ready(edits: ReadonlyMap<string, PendingEdit>, findings: readonly { level: string; field: string }[]): boolean {
  if (edits.size === 0) return false;
  return !findings.some((finding) => finding.level === "error" && edits.has(finding.field));
}
