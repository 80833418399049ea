// The "project.declarations" answer: what the folder's config answers in the stores' declaration
// forms, as the tool reads it (contact and demo account already masked).
import type { DeclarationsData } from "../../../exports/declarations_report";

export interface AskItem {
  readonly id?: string;
  readonly area?: string;
  readonly text?: string;
  readonly fix?: string;
  readonly url?: string;
}

export interface DataSafetyType {
  readonly id?: string;
  readonly category?: string;
  readonly optional?: boolean | null;
  readonly ephemeral?: boolean | null;
  readonly collect?: readonly string[] | null;
  readonly shared?: boolean | null;
  readonly share?: readonly string[] | null;
}

export interface UploadChange {
  readonly question?: string;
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
  readonly apple?: string;
  readonly category?: string;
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
  readonly ageRating?: readonly { question?: string; value?: unknown }[] | null;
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
