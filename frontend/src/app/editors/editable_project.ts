// The app folder's editable data as the tool's "project.editable" read answers it, and the rules
// of the save and push panels that depend only on that data and the tool's answers.
import type { EditArea, EditOp } from "../../data/unsaved_edits";
import type { ToolResult } from "../../host/tool_result";
import { is_record, unique_list, type Reader } from "../../lib/answer_shape";
import { plain_lines } from "../../lib/plain_output";

export interface ListingEntry {
  language: string;
  lang: string;
  values: Record<string, string>;
  exists?: boolean;
  status?: string;
  codes?: string[];
}

export interface EditableProject {
  config: Record<string, unknown>;
  contact: Record<string, string> | null;
  demoAccount?: string;
  limits: {
    play?: Record<string, number>;
    apple?: Record<string, number>;
    iap?: Record<string, number>;
    appleSub?: Record<string, number>;
    reviewNotesBytes?: number;
  };
  languages: { id: string; apple?: string; play?: string[]; rtl?: boolean }[];
  play?: ListingEntry[];
  apple?: ListingEntry[];
  files: Partial<Record<"config" | "contact" | "play" | "apple" | "shotsCopy", string>>;
  git: { repo: boolean; uncommitted: string[] };
  appName: string;
  appleName?: string;
  allowPlatformMentions?: unknown[];
  shotsCopy?: Record<string, unknown>;
}

/** Most languages and listing entries an editor draws: beyond every store's list of locales. */
export const EDITABLE_LANGUAGES = 200;

const language: Reader<EditableProject["languages"][number]> = (value) =>
  is_record(value) && typeof value["id"] === "string" ? (value as EditableProject["languages"][number]) : null;

const listing_entry: Reader<ListingEntry> = (value) =>
  is_record(value) && typeof value["lang"] === "string" && is_record(value["values"]) ? (value as unknown as ListingEntry) : null;

const languages = unique_list(language, (entry) => entry.id, EDITABLE_LANGUAGES);
const listing_entries = unique_list(listing_entry, (entry) => entry.lang, EDITABLE_LANGUAGES);

/**
 * The editors draw a block per language and per listing entry, keyed by its code: a language that
 * comes again is the same language, and a list of thousands would lay out thousands of text fields.
 */
export const read_editable: Reader<EditableProject> = (value) => {
  if (!is_record(value)) return null;
  const project = value as unknown as EditableProject;
  const play = listing_entries(value["play"]);
  const apple = listing_entries(value["apple"]);
  const { play: _play, apple: _apple, ...rest } = project;
  return { ...rest, languages: languages(value["languages"]) ?? [], ...(play ? { play } : {}), ...(apple ? { apple } : {}) };
};

export interface EditPlan {
  changes: { what: string; also?: string[]; from: unknown; to: unknown }[];
  issues: { level: string; where: string; msg: string }[];
  files: { rel: string; created: boolean; masked: boolean; diff: string[] }[];
  errors: number;
}

export const EDIT_METHOD = "project.edit";

/** The one argument a save sends: the area's operations, already in key order, as JSON text. */
export function edit_args(ops: readonly EditOp[]): { ops: string } {
  return { ops: JSON.stringify(ops) };
}

export type GitLine = { kind: "no-git" } | { kind: "dirty"; files: string[] } | { kind: "clean" };

export function git_line(git: EditableProject["git"] | undefined, area_files: readonly string[]): GitLine {
  if (!git?.repo) return { kind: "no-git" };
  const dirty = area_files.filter((file) => git.uncommitted.includes(file));
  return dirty.length > 0 ? { kind: "dirty", files: dirty } : { kind: "clean" };
}

export function plan_can_save(plan: EditPlan): boolean {
  return plan.errors === 0 && plan.files.length > 0;
}

/** A push's dry run as the panel shows it; empty when nothing would change. */
export function push_preview_lines(result: ToolResult): string[] {
  const data = result.data as { diff?: unknown } | null | undefined;
  const diff = Array.isArray(data?.diff) ? data.diff.map(String) : [];
  return [...plain_lines(result.output), ...diff];
}

export const EDIT_AREAS: readonly EditArea[] = ["listings", "appinfo", "catalog", "testflight", "art"];

export function is_edit_area(tab: string): tab is EditArea {
  return (EDIT_AREAS as readonly string[]).includes(tab);
}
