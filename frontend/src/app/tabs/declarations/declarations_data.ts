// The "project.declarations" answer: what the folder's config answers in the stores' declaration
// forms, as the tool reads it (contact and demo account already masked).
import { as_is, count, flag, list, record, text, type Reader } from "../../../lib/answer_shape";
import type { DeclarationsData } from "../../../exports/declarations_report";

export interface AskItem {
  readonly id?: string | null;
  readonly area?: string | null;
  readonly text?: string | null;
  readonly fix?: string | null;
  readonly url?: string | null;
}

export interface DataSafetyType {
  readonly id?: string | null;
  readonly category?: string | null;
  readonly optional?: boolean | null;
  readonly ephemeral?: boolean | null;
  readonly collect?: readonly string[] | null;
  readonly shared?: boolean | null;
  readonly share?: readonly string[] | null;
}

export interface UploadChange {
  readonly question?: string | null;
  readonly response?: string | null;
  readonly from?: string | null;
  readonly to?: string | null;
}

export interface DataSafety {
  readonly collectsData?: boolean | null;
  readonly encryptedInTransit?: boolean | null;
  readonly accountCreation?: readonly string[] | null;
  readonly dataDeletion?: boolean | string | null;
  readonly dataDeletionSource?: string | null;
  readonly dataDeletionUrl?: string | null;
  readonly partialDeletion?: boolean | string | null;
  readonly types?: readonly DataSafetyType[] | null;
  readonly rows?: number | null;
  readonly csv?: string | null;
  readonly uploaded?: { readonly at?: string | null; readonly changes?: readonly UploadChange[] | null } | null;
}

export interface PrivacyItem {
  readonly apple?: string | null;
  readonly category?: string | null;
  readonly from?: readonly string[] | null;
  readonly purposes?: readonly string[] | null;
  readonly thirdParty?: boolean | null;
}

export interface Categories {
  readonly primary?: string | null;
  readonly primarySubOne?: string | null;
  readonly primarySubTwo?: string | null;
}

export interface AppInfo {
  readonly categories?: Categories | null;
  readonly ageRating?: readonly { question?: string | null; value?: unknown }[] | null;
  readonly contentRights?: string | null;
  readonly free?: boolean | null;
}

export interface ReviewDetails {
  readonly signInRequired?: boolean | null;
  readonly contact?: string | null;
  readonly demoAccount?: string | null;
  readonly notes?: string | null;
  readonly notesBytes?: number | null;
  readonly notesMax?: number | null;
}

export interface Declarations extends DeclarationsData {
  readonly stores?: { readonly apple?: boolean | null; readonly play?: boolean | null } | null;
  readonly ask?: readonly AskItem[] | null;
  readonly appInfo?: AppInfo | null;
  readonly encryption?: boolean | null;
  readonly review?: ReviewDetails | null;
  readonly dataSafety?: DataSafety | null;
  readonly appPrivacy?: { readonly items?: readonly PrivacyItem[] | null; readonly fromDataSafety?: boolean | null } | null;
}

// Some answers are a yes or no, or a word for a third way ("auto90").
const flag_or_text: Reader<boolean | string> = (value) => flag(value) ?? text(value);

export const read_declarations: Reader<Declarations> = record({
  stores: record({ apple: flag, play: flag }),
  ask: list(record({ id: text, area: text, text, fix: text, url: text })),
  appInfo: record({
    categories: record({ primary: text, primarySubOne: text, primarySubTwo: text }),
    ageRating: list(record({ question: text, value: as_is })),
    contentRights: text,
    free: flag,
  }),
  encryption: flag,
  review: record({ signInRequired: flag, contact: text, demoAccount: text, notes: text, notesBytes: count, notesMax: count }),
  dataSafety: record({
    collectsData: flag,
    encryptedInTransit: flag,
    accountCreation: list(text),
    dataDeletion: flag_or_text,
    dataDeletionSource: text,
    dataDeletionUrl: text,
    partialDeletion: flag_or_text,
    types: list(record({ id: text, category: text, optional: flag, ephemeral: flag, collect: list(text), shared: flag, share: list(text) })),
    rows: count,
    csv: text,
    uploaded: record({ at: text, changes: list(record({ question: text, response: text, from: text, to: text })) }),
  }),
  appPrivacy: record({
    items: list(record({ apple: text, category: text, from: list(text), purposes: list(text), thirdParty: flag })),
    fromDataSafety: flag,
  }),
});
