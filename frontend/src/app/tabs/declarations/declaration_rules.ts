// How the app info tab reads the config's declarations: answers with their tones, the data deletion
// answer, the review notes' size, the demo account, and what each card offers. No DOM, no host.
import type { Tone } from "../../../lib/tone";
import { apple_value_label } from "../../editors/appinfo/appinfo_options";
import { page_text } from "../../../texts/page_text";
import type { AppInfo, Categories, DataSafety, Declarations, ReviewDetails } from "./declarations_data";

export interface ToneText {
  readonly text: string;
  readonly tone: Tone;
}

/** A yes/no answer of the config; an unanswered one is the publisher's to decide. */
export function yes_no_answer(value: boolean | null | undefined): ToneText {
  if (value === true) return { text: page_text("common.yes"), tone: "neutral" };
  if (value === false) return { text: page_text("common.no"), tone: "neutral" };
  return { text: page_text("ai.notAnswered"), tone: "warn" };
}

export type DeletionAnswer = "auto90" | "yes" | "no" | null;

export interface DataDeletion {
  readonly answer: DeletionAnswer;
  readonly source: string | null;
  readonly url: string | null;
}

function deletion_answer(value: boolean | string | null | undefined): DeletionAnswer {
  if (value === "auto90") return "auto90";
  if (value === true) return "yes";
  if (value === false) return "no";
  return null;
}

/** `dataDeletion` when the config answers it, else the older `partialDeletion` with its own source. */
export function data_deletion(safety: DataSafety): DataDeletion {
  const answer_given = deletion_answer(safety.dataDeletion);
  if (answer_given !== null) return { answer: answer_given, source: safety.dataDeletionSource ?? null, url: safety.dataDeletionUrl ?? null };
  const answer = deletion_answer(safety.partialDeletion);
  return { answer, source: answer === null ? null : "dataSafety.partialDeletion", url: null };
}

export function deletion_text(answer: DeletionAnswer): ToneText {
  if (answer === "auto90") return { text: page_text("ai.dsAuto90"), tone: "ok" };
  if (answer === null) return { text: page_text("ai.notAnswered"), tone: "warn" };
  return yes_no_answer(answer === "yes");
}

export type UploadState =
  | { readonly kind: "never" }
  | { readonly kind: "same"; readonly at: string | null }
  | { readonly kind: "changed"; readonly at: string | null; readonly changes: NonNullable<NonNullable<DataSafety["uploaded"]>["changes"]> };

/** Play cannot give the form back, so the tool compares with what the last upload sent. */
export function upload_state(safety: DataSafety): UploadState {
  const uploaded = safety.uploaded;
  if (!uploaded) return { kind: "never" };
  const changes = uploaded.changes ?? [];
  const at = uploaded.at ?? null;
  return changes.length > 0 ? { kind: "changed", at, changes } : { kind: "same", at };
}

/** The upload state lists this many changes at most. */
export const SHOWN_CHANGES = 40;

export interface NotesMeter {
  /** The notes' share of the maximum, or null without a maximum. */
  readonly share: number | null;
  readonly tone: Tone;
}

/** App Store Connect refuses notes over the maximum; above 90 % one more paragraph may not fit. */
export function notes_meter(bytes: number | null | undefined, max: number | null | undefined): NotesMeter {
  const used = typeof bytes === "number" && Number.isFinite(bytes) ? Math.max(0, bytes) : 0;
  if (typeof max !== "number" || !Number.isFinite(max) || max <= 0) return { share: null, tone: "neutral" };
  const tone: Tone = used > max ? "bad" : used > max * 0.9 ? "warn" : "ok";
  return { share: used / max, tone };
}

/** The answer to export compliance, in the chip's tone; the info sheet warns only while it is unset. */
export function encryption_chip(encryption: boolean | null | undefined): ToneText {
  if (encryption === true) return { text: page_text("ai.encYes"), tone: "info" };
  if (encryption === false) return { text: page_text("ai.encNo"), tone: "ok" };
  return { text: page_text("ai.notAnswered"), tone: "warn" };
}

export function encryption_note(encryption: boolean | null | undefined): string {
  if (encryption === true) return page_text("ai.encYesText");
  if (encryption === false) return page_text("ai.encNoText");
  return page_text("ai.encUnset");
}

/** Builds are answered from the config's decision; without one there is nothing to send. */
export function encryption_push_hint(encryption: boolean | null | undefined): string | null {
  return encryption === true || encryption === false ? null : page_text("ai.encUnsetHint");
}

/** GAMES, GAMES_ARCADE and GAMES_ACTION read "Games / Arcade / Action"; null when the config sets none. */
export function category_text(categories: Categories | null | undefined): string | null {
  const names = [categories?.primary, categories?.primarySubOne, categories?.primarySubTwo].filter((name): name is string => Boolean(name));
  return names.length > 0 ? names.map(apple_value_label).join(" / ") : null;
}

/** Each answered age rating question as "question = value", or null when none is answered. */
export function age_rating_text(info: AppInfo): string | null {
  const answers = (info.ageRating ?? []).map((rating) => `${rating.question ?? ""} = ${String(rating.value)}`);
  return answers.length > 0 ? answers.join(", ") : null;
}

export function content_rights_text(rights: string | null | undefined): ToneText {
  if (rights === null || rights === undefined || rights === "") return { text: page_text("ai.notSet"), tone: "warn" };
  if (rights === "USES_THIRD_PARTY_CONTENT") return { text: page_text("ai.rightsThird"), tone: "neutral" };
  return { text: page_text("ai.rightsOwn"), tone: "neutral" };
}

export function price_text(info: AppInfo): string {
  return page_text(info.free ? "ai.free" : "ai.paid");
}

/** The review's demo account, never with its password: the tool keeps that in the folder. */
export function demo_account(review: ReviewDetails | null | undefined): ToneText {
  const account = review?.demoAccount ?? "";
  if (account !== "") return { text: `${account} · ••••••••`, tone: "neutral" };
  if (review?.signInRequired === true) return { text: page_text("ai.missing"), tone: "bad" };
  return { text: page_text("ai.demoNone"), tone: "neutral" };
}

export function review_contact(review: ReviewDetails | null | undefined): ToneText {
  const contact = review?.contact ?? "";
  return contact !== "" ? { text: contact, tone: "neutral" } : { text: page_text("ai.missing"), tone: "bad" };
}

/** App Store Connect's privacy page of the app, beside its distribution page. */
export function privacy_page(distribution_page: string): string {
  return distribution_page.replace("/distribution", "/distribution/privacy");
}

export interface StoreSections {
  readonly apple: boolean;
  readonly play: boolean;
}

export function store_sections(data: Declarations): StoreSections {
  return { apple: data.stores?.apple === true, play: data.stores?.play === true };
}

/** The App Store has the app's side but App Store Connect no record of it: the owner must create it. */
export function needs_app_record(sections: StoreSections, status_ios: { ascAppId?: string | null } | null | undefined): boolean {
  return sections.apple && status_ios !== null && status_ios !== undefined && !status_ios.ascAppId;
}

export interface InfoFact {
  readonly label: string;
  readonly value: string;
  readonly tone: Tone;
}

/** The facts of the info sheet, in the order the sheet lists them. */
export function info_facts(data: Declarations): InfoFact[] {
  const sections = store_sections(data);
  const open = (data.ask ?? []).length;
  const facts: InfoFact[] = [
    { label: page_text("v2ins.aiOpen"), value: open > 0 ? String(open) : page_text("v2ins.aiNone"), tone: open > 0 ? "warn" : "neutral" },
  ];
  const info = data.appInfo;
  if (sections.apple && info) {
    const category = category_text(info.categories);
    const encryption = encryption_chip(data.encryption);
    facts.push(
      { label: page_text("ai.category"), value: category ?? page_text("ai.notSet"), tone: category === null ? "warn" : "neutral" },
      { label: page_text("ai.price"), value: price_text(info), tone: "neutral" },
      { label: page_text("ai.encTitle"), value: encryption.text, tone: encryption.tone === "warn" ? "warn" : "neutral" },
    );
  }
  if (sections.play && data.dataSafety) {
    const collects = yes_no_answer(data.dataSafety.collectsData);
    facts.push({ label: page_text("ai.dsCollects"), value: collects.text, tone: collects.tone === "warn" ? "warn" : "neutral" });
  }
  return facts;
}

/** The owner's open questions of one area, for the card of that form. */
export function open_questions(data: Declarations, area: string): number {
  return (data.ask ?? []).filter((item) => item.area === area).length;
}

const AREA_KEYS: Readonly<Record<string, string>> = {
  dataSafety: "ai.aDataSafety",
  appPrivacy: "ai.aAppPrivacy",
  appInfo: "ai.aAppInfo",
  encryption: "ai.aEncryption",
  review: "ai.aReview",
};

export function area_text(area: string | null | undefined): string {
  const key = AREA_KEYS[area ?? ""];
  return key ? page_text(key) : (area ?? "");
}

/** The forms the tool can fill in a browser; every other console form only has a plan. */
const FILLABLE_FORMS: ReadonlySet<string> = new Set([
  "apple-app-record",
  "apple-age-rating",
  "apple-app-privacy",
  "play-app-record",
  "play-content-rating",
  "play-target-audience",
]);

export interface ConsoleStep {
  readonly id: string;
  readonly store: "apple" | "play";
  readonly fillable: boolean;
}

/** One step per console form of a store the config has, in the table's order. */
export function console_steps(forms: readonly { id: string; store: "apple" | "play" }[], sections: StoreSections): ConsoleStep[] {
  return forms.filter((form) => sections[form.store]).map((form) => ({ id: form.id, store: form.store, fillable: FILLABLE_FORMS.has(form.id) }));
}
