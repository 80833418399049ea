// The app info tab's declarations as a Markdown file: what to answer in each store's forms, from the
// app folder's config (the tool masks the review contact and the demo account before they get here).
import { guarded_csv_text } from "./csv";
import { csv_rows } from "./csv_rows";
import { markdown_table } from "./markdown";

export interface DeclarationsData {
  readonly ask?: readonly { area?: string | null; text?: string | null; fix?: string | null }[] | null;
  readonly dataSafety?: {
    readonly collectsData?: boolean | null;
    readonly encryptedInTransit?: boolean | null;
    readonly accountCreation?: readonly string[] | null;
    /** true, false, or "auto90" when the data goes away by itself within 90 days. */
    readonly partialDeletion?: boolean | string | null;
    readonly types?:
      | readonly {
          id?: string | null;
          category?: string | null;
          collect?: readonly string[] | null;
          share?: readonly string[] | null;
          optional?: boolean | null;
          ephemeral?: boolean | null;
        }[]
      | null;
    readonly csv?: string | null;
  } | null;
  readonly appPrivacy?: {
    readonly items?:
      | readonly { apple?: string | null; category?: string | null; purposes?: readonly string[] | null; thirdParty?: boolean | null; from?: readonly string[] | null }[]
      | null;
  } | null;
  readonly appInfo?: {
    readonly categories?: { primary?: string | null; primarySubOne?: string | null; primarySubTwo?: string | null } | null;
    readonly ageRating?: readonly { question?: string | null; value?: unknown }[] | null;
    readonly contentRights?: string | null;
  } | null;
  readonly encryption?: boolean | null;
  readonly review?: {
    readonly signInRequired?: boolean | null;
    readonly contact?: string | null;
    readonly demoAccount?: string | null;
    readonly notesBytes?: number | null;
    readonly notesMax?: number | null;
  } | null;
}

function answer(value: boolean | null | undefined): string {
  if (value === true) return "yes";
  if (value === false) return "no";
  return "not answered";
}

const joined = (list: readonly string[] | null | undefined) => (list ?? []).join(", ");

function ask_section(data: DeclarationsData): string[] {
  const ask = data.ask ?? [];
  if (ask.length === 0) return [];
  return ["## Ask the owner", "", markdown_table(["area", "question", "how to answer"], ask.map((item) => [item.area, item.text, item.fix]))];
}

function deletion_answer(partial: boolean | string | null | undefined): string {
  if (partial === "auto90") return "no, deleted automatically within 90 days";
  return answer(typeof partial === "boolean" ? partial : null);
}

function data_safety_section(data: DeclarationsData): string[] {
  const safety = data.dataSafety;
  if (!safety) return [];
  // Without accounts there is nothing to delete apart from an account.
  const deletion = (safety.accountCreation ?? []).includes("PSL_ACM_NONE")
    ? ""
    : ` · data deletion without deleting the account: ${deletion_answer(safety.partialDeletion)}`;
  return [
    "## Google Play Data safety",
    "",
    `Collects data: ${answer(safety.collectsData)} · encrypted in transit: ${answer(safety.encryptedInTransit)}${deletion}`,
    "",
    markdown_table(
      ["data type", "category", "collected for", "shared for", "optional", "ephemeral"],
      (safety.types ?? []).map((type) => [
        type.id,
        type.category,
        joined(type.collect),
        (type.share ?? []).length > 0 ? joined(type.share) : "not shared",
        answer(type.optional),
        answer(type.ephemeral),
      ]),
    ),
  ];
}

function app_privacy_section(data: DeclarationsData): string[] {
  const items = data.appPrivacy?.items ?? [];
  if (items.length === 0) return [];
  return [
    "## App Store App Privacy (enter in App Store Connect)",
    "",
    markdown_table(
      ["data type", "category", "purposes", "third party", "from"],
      items.map((item) => [item.apple, item.category, joined(item.purposes), answer(item.thirdParty), joined(item.from)]),
    ),
  ];
}

function app_info_section(data: DeclarationsData): string[] {
  const info = data.appInfo;
  if (!info) return [];
  const categories = info.categories;
  const category = categories?.primary
    ? [categories.primary, categories.primarySubOne, categories.primarySubTwo].filter((name) => name).join(" / ")
    : "not set";
  const overrides = (info.ageRating ?? []).map((rating) => `${rating.question ?? ""}=${String(rating.value)}`);
  return [
    "## App Store app info",
    "",
    `Category: ${category}`,
    `Age rating overrides: ${overrides.length > 0 ? overrides.join(", ") : "none (every question none / false)"}`,
    `Content rights: ${info.contentRights || "not set"}`,
    `Export compliance (non-exempt encryption): ${answer(data.encryption)}`,
    "",
  ];
}

function review_section(data: DeclarationsData): string[] {
  const review = data.review;
  return [
    "## App Review",
    "",
    `Sign-in required: ${answer(review?.signInRequired)}` +
      ` · contact: ${review?.contact || "missing"}` +
      ` · demo account: ${review?.demoAccount || "none"}` +
      ` · notes: ${review?.notesBytes ?? 0} / ${review?.notesMax ?? 0} bytes`,
    "",
  ];
}

export function declarations_report(name: string, data: DeclarationsData): string {
  return [
    `# ${name}: store declarations`,
    "",
    "From ferroquill.config.ts and .ferroquill/ (contact and demo account masked).",
    "",
    ...ask_section(data),
    ...data_safety_section(data),
    ...app_privacy_section(data),
    ...app_info_section(data),
    ...review_section(data),
  ].join("\n");
}

/** The Data safety answers in Play's own import format, as the tool wrote them, every cell guarded
 * against running as a formula like the other exports' cells. */
export function data_safety_csv(data: DeclarationsData): string {
  return guarded_csv_text(csv_rows(data.dataSafety?.csv ?? ""));
}
