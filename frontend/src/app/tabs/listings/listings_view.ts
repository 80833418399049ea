// How the listings overview reads the tool's "project.listings": the figures, each store page's
// completeness and each field's gauge. Pure, so the tones are tested without a page.
import { count, flag, list, number, record, record_with, text, type Reader } from "../../../lib/answer_shape";
import { format_number, MISSING } from "../../../lib/format";
import { fields_to_fix, page_fields_to_fix } from "../../../lib/listing_fields_to_fix";
import type { ListingStore } from "../../../lib/listing_checks/finding";
import type { Tone } from "../../../lib/tone";
import { page_text } from "../../../texts/page_text";
import { LISTING_FIELDS } from "../../editors/listings/listing_fields";

export interface ListingFieldState {
  field: string;
  state: string;
  /** Unknown when the tool's answer did not say. */
  length: number | null;
  limit: number | null;
  required: boolean;
}

export interface StorePage {
  code: string;
  fields: ListingFieldState[];
}

export interface ListingLocale {
  lang: string;
  rtl?: boolean | null;
  play?: StorePage | null;
  apple?: StorePage | null;
  complete?: number | null;
  screenshots?: number | null;
}

export interface Listings {
  files?: { play?: string | null; apple?: string | null } | null;
  locales?: ListingLocale[] | null;
  problems?: string[] | null;
}

const listing_field: Reader<ListingFieldState> = (value) => {
  const field = record_with({ field: text, state: text, length: count, limit: count, required: flag }, ["field"])(value);
  return field === null ? null : { ...field, state: field.state ?? "", required: field.required ?? false };
};

const store_page: Reader<StorePage> = (value) => {
  const page = record_with({ code: text, fields: list(listing_field) }, ["code"])(value);
  return page === null ? null : { code: page.code, fields: page.fields ?? [] };
};

export const read_listings: Reader<Listings> = record({
  files: record({ play: text, apple: text }),
  locales: list(record_with({ lang: text, rtl: flag, play: store_page, apple: store_page, complete: number, screenshots: count }, ["lang"])),
  problems: list(text),
});

export interface ListingRow {
  field: string;
  /** The text key of the label. */
  label: string;
  /** The tool's record of the field; null when the file lacks it. */
  record: ListingFieldState | null;
}

/**
 * The rows of a store page: every field of the store in the editor's order, then the fields the
 * tool reports that this page has no label of its own for, shown as "Title" rather than hidden.
 */
export function page_rows(store: ListingStore, page: StorePage): ListingRow[] {
  const known = LISTING_FIELDS[store];
  const rows: ListingRow[] = known.map(({ field, label }) => ({ field, label, record: page.fields.find((entry) => entry.field === field) ?? null }));
  const others = page.fields.filter((entry) => !known.some(({ field }) => field === entry.field));
  return [...rows, ...others.map((record) => ({ field: record.field, label: "lst.title", record }))];
}

export function has_listing_files(listings: Listings | null | undefined): boolean {
  return Boolean(listings?.files?.play || listings?.files?.apple);
}

export interface Figures {
  languages: number;
  language_names: string;
  /** Whole percent, or null without listing files. */
  complete: number | null;
  to_fix: number | null;
  screenshots: number | null;
}

// The figures go through every locale: once per answer, not at every drawing of the overview.
const kept_figures = new WeakMap<Listings, Figures>();

export function listing_figures(listings: Listings): Figures {
  let figures = kept_figures.get(listings);
  if (!figures) {
    figures = count_figures(listings);
    kept_figures.set(listings, figures);
  }
  return figures;
}

function count_figures(listings: Listings): Figures {
  const locales = listings.locales ?? [];
  const files = has_listing_files(listings);
  const mean = locales.length === 0 ? 0 : locales.reduce((sum, locale) => sum + (locale.complete ?? 0), 0) / locales.length;
  const counted = locales.filter((locale) => typeof locale.screenshots === "number");
  return {
    languages: locales.length,
    language_names: locales.map((locale) => locale.lang).join(" · "),
    complete: files ? Math.round(mean * 100) : null,
    to_fix: files ? fields_to_fix(locales) : null,
    screenshots: counted.length > 0 ? counted.reduce((sum, locale) => sum + (locale.screenshots ?? 0), 0) : null,
  };
}

/** The share of a page's required fields that are fine; 0 when nothing is required. */
export function page_completeness(page: StorePage): number {
  const required = page.fields.filter((field) => field.required);
  if (required.length === 0) return 0;
  return required.filter((field) => field.state === "ok").length / required.length;
}

export function completeness_tone(share: number): Tone {
  const percent = Math.round(share * 100);
  if (percent >= 100) return "ok";
  return percent >= 60 ? "warn" : "bad";
}

export type PageChip = { tone: "bad"; count: number } | { tone: "ok" } | null;

/** "{count} to fix" while fields are missing or over, "Ready" once every required field is fine. */
export function page_chip(page: StorePage): PageChip {
  const count = page_fields_to_fix(page);
  if (count > 0) return { tone: "bad", count };
  const required = page.fields.filter((field) => field.required);
  return required.length > 0 && required.every((field) => field.state === "ok") ? { tone: "ok" } : null;
}

export interface Gauge {
  /** 0 to 1. */
  fill: number;
  tone: Tone | null;
  text: string;
  title: string;
  /** A missing field draws a full, faint bar. */
  faint: boolean;
}

const WARN_FILL = 0.97;

const figure = (value: number | null) => (value === null ? MISSING : format_number(value));

export function field_gauge(field: ListingFieldState): Gauge {
  const { length, limit } = field;
  const fill = length !== null && limit !== null && limit > 0 ? Math.min(1, length / limit) : 0;
  const of_limit = `${figure(length)} / ${figure(limit)}`;
  const gauge = (tone: Tone | null, text: string, faint = false): Gauge => ({ fill: faint ? 1 : fill, tone, text, title: of_limit, faint });
  switch (field.state) {
    case "missing":
      return gauge("bad", page_text("lst.missing"), true);
    case "over":
      return gauge("bad", page_text("lst.over", { n: length !== null && limit !== null ? format_number(length - limit) : MISSING }));
    case "empty-optional":
      return gauge(null, page_text("lst.optional"));
    default:
      return gauge(fill > WARN_FILL ? "warn" : null, of_limit);
  }
}
