// What the app information editor sends to the stores: the promotion data, never blocked, and the
// saved settings, blocked while the area has pending edits.
import type { WriteHook } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { config_value } from "../field_rules";
import type { EditableProject } from "../editable_project";
import { JsonField } from "../fields/JsonField";
import { StorePushPanel } from "../StorePushPanel";

export function PromotionPanel({ data, folder, write }: { data: EditableProject; folder: string; write: WriteHook }) {
  const saved = (path: string) => config_value(data.config, path);
  const pushed = page_text("ai.pushed");
  return (
    <Card title={page_text("ed.promoTitle")} sub={page_text("ed.promoSub")}>
      <div class="ed-grid">
        <JsonField label={page_text("ed.promoted")} path="apple.promoted" saved={saved("apple.promoted")} rows={6} hint={page_text("ed.promotedHint")} />
        <JsonField label={page_text("ed.cpp")} path="apple.customProductPages" saved={saved("apple.customProductPages")} rows={8} hint={page_text("ed.cppHint")} />
        <JsonField label={page_text("ed.events")} path="apple.events" saved={saved("apple.events")} rows={8} hint={page_text("ed.eventsHint")} />
      </div>
      <div class="ed-pushes">
        <StorePushPanel folder={folder} write={write} method="apple.cpp_create" label={page_text("ed.applyCpp")} icon="eye" done={pushed} />
        <StorePushPanel folder={folder} write={write} method="apple.events_create" label={page_text("ed.applyEvents")} icon="eye" done={pushed} />
      </div>
    </Card>
  );
}

export interface ApplyPanelProps {
  data: EditableProject;
  folder: string;
  write: WriteHook;
  blocked: string | null;
}

export function ApplyPanel({ data, folder, write, blocked }: ApplyPanelProps) {
  const pushed = page_text("ai.pushed");
  const push = { folder, write, blocked, icon: "upload" as const };
  return (
    <Card title={page_text("ed.applyTitle")} sub={page_text("ed.applyInfoSub")}>
      <div class="ed-columns">
        {data.apple !== undefined && (
          <div class="ed-column">
            <h4>App Store</h4>
            <StorePushPanel {...push} method="apple.appinfo" label={page_text("ai.infoPush")} done={pushed} />
            <StorePushPanel {...push} method="apple.review_details" label={page_text("ai.reviewPush")} done={pushed} />
            <StorePushPanel {...push} method="apple.encryption" label={page_text("ai.encPush")} done={pushed} />
          </div>
        )}
        {data.play !== undefined && (
          <div class="ed-column">
            <h4>Google Play</h4>
            <StorePushPanel {...push} method="play.data_safety" label={page_text("ai.dsUpload")} done={page_text("ai.dsUploaded")} />
            <StorePushPanel {...push} method="play.listing" label={page_text("ed.applyPlayDetails")} done={page_text("act.playListingDone")} />
            <p class="muted small">{page_text("ed.playConsoleOnly")}</p>
          </div>
        )}
      </div>
    </Card>
  );
}
