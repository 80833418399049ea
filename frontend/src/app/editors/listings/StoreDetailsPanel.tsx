// The store details both stores share, kept in the folder's config.
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { text_config_op, config_value } from "../field_rules";
import type { EditableProject } from "../editable_project";
import { TextField } from "../fields/TextField";

interface Detail {
  label: string;
  path: string;
  kind: "url" | "email" | "text";
  hint?: string;
}

const DETAILS: readonly Detail[] = [
  { label: "ed.supportUrl", path: "app.supportUrl", kind: "url" },
  { label: "ed.marketingUrl", path: "app.marketingUrl", kind: "url" },
  { label: "ed.privacyUrl", path: "app.privacyPolicyUrl", kind: "url" },
  { label: "ed.termsUrl", path: "app.termsUrl", kind: "url", hint: "ed.termsHint" },
  { label: "ed.website", path: "app.website", kind: "url", hint: "ed.websiteHint" },
  { label: "ed.contactEmail", path: "app.contactEmail", kind: "email" },
  { label: "ed.copyright", path: "app.copyright", kind: "text" },
];

const PLAY_VIDEO: Detail = { label: "ed.video", path: "play.video", kind: "url", hint: "ed.videoHint" };

/** A detail that is not a text in the config shows as empty. */
function saved_text(config: unknown, path: string): string {
  const value = config_value(config, path);
  return typeof value === "string" ? value : "";
}

export function StoreDetailsPanel({ data }: { data: EditableProject }) {
  const details = data.play !== undefined ? [...DETAILS, PLAY_VIDEO] : DETAILS;
  return (
    <Card title={page_text("ed.detailsTitle")} sub={page_text("ed.detailsSub")}>
      <div class="ed-grid">
        {details.map((detail) => (
          <TextField
            key={detail.path}
            label={page_text(detail.label)}
            to_op={(text) => text_config_op(detail.path, text)}
            saved={saved_text(data.config, detail.path)}
            kind={detail.kind}
            mono={detail.kind !== "text"}
            hint={detail.hint === undefined ? undefined : page_text(detail.hint)}
          />
        ))}
      </div>
    </Card>
  );
}
