// The beta test information TestFlight shows: What to Test per locale goes to the App Store listing
// file, the description, review notes and groups to the config; two pushes send what is saved.
import { useUnsavedEdits } from "../../../data/use_unsaved_edits";
import { useWrite } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import type { EditorProps } from "../editor_props";
import type { EditableProject } from "../editable_project";
import { config_text, config_value } from "../field_rules";
import { JsonField } from "../fields/JsonField";
import { TextField } from "../fields/TextField";
import { SavePanel } from "../SavePanel";
import { StorePushPanel } from "../StorePushPanel";
import {
  BETA_TEXT_LIMIT,
  beta_description,
  DESCRIPTION_PATH,
  GROUPS_PATH,
  has_testflight,
  locale_blocks,
  REVIEW_NOTES_PATH,
  what_to_test_op,
  type LocaleBlock,
} from "./testflight_model";

function LocaleFields({ block, description }: { block: LocaleBlock; description: Record<string, unknown> | null }) {
  const path = `${DESCRIPTION_PATH}.${block.language}`;
  return (
    <fieldset class="ed-language">
      <legend>{display_cut(block.locale)}</legend>
      <div class="ed-grid">
        <TextField
          label={page_text("ed.whatToTest")}
          to_op={what_to_test_op(block.locale)}
          saved={block.what_to_test}
          limit={BETA_TEXT_LIMIT}
          rows={3}
          placeholder={block.whats_new || undefined}
          hint={block.falls_back ? page_text("ed.whatToTestHint") : undefined}
        />
        {description !== null && (
          <TextField label={page_text("ed.betaDescription")} to_op={config_text(path)} saved={description[block.language]} limit={BETA_TEXT_LIMIT} rows={3} />
        )}
      </div>
    </fieldset>
  );
}

function InfoPanel({ data }: { data: EditableProject }) {
  const description = beta_description(data.config);
  return (
    <Card title={page_text("ed.tfTitle")} sub={page_text("ed.tfSub")}>
      {locale_blocks(data.apple).map((block) => (
        <LocaleFields key={block.locale} block={block} description={description.kind === "per-language" ? description.saved : null} />
      ))}
      <div class="ed-grid">
        {description.kind === "one" && (
          <TextField label={page_text("ed.betaDescriptionAll")} to_op={config_text(DESCRIPTION_PATH)} saved={description.saved} limit={BETA_TEXT_LIMIT} rows={3} />
        )}
        <TextField
          label={page_text("ed.betaNotes")}
          to_op={config_text(REVIEW_NOTES_PATH)}
          saved={config_value(data.config, REVIEW_NOTES_PATH)}
          limit={BETA_TEXT_LIMIT}
          rows={3}
        />
        <JsonField label={page_text("ed.tfGroups")} path={GROUPS_PATH} saved={config_value(data.config, GROUPS_PATH)} rows={6} hint={page_text("ed.tfGroupsHint")} />
      </div>
    </Card>
  );
}

export function TestFlightEditor({ folder, data, after_save }: EditorProps) {
  const edits = useUnsavedEdits();
  const write = useWrite(folder);
  if (!has_testflight(data)) return null;
  const files = [data.files.apple, data.files.config].filter((file): file is string => Boolean(file));
  const blocked = edits.count(folder, "testflight") > 0 ? page_text("ed.saveFirst") : null;
  const push = { folder, write, blocked, icon: "upload" as const };
  return (
    <div class="ed-editor">
      <InfoPanel data={data} />
      <SavePanel folder={folder} area="testflight" files={files} git={data.git} after_save={after_save} />
      <Card title={page_text("ed.applyTitle")} sub={page_text("ed.applyTfSub")}>
        <div class="ed-pushes">
          <StorePushPanel {...push} method="apple.testflight_info" label={page_text("ed.applyTfInfo")} done={page_text("ai.pushed")} />
          <StorePushPanel {...push} method="apple.testflight_groups" label={page_text("tf.groupsSync")} done={page_text("tf.groupsSynced")} />
        </div>
      </Card>
    </div>
  );
}
