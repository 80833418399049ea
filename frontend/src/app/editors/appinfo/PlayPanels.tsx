// The Google Play settings and the answers of the Data safety and App Privacy forms.
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { config_text, config_value } from "../field_rules";
import type { EditableProject } from "../editable_project";
import { ChoiceField, yes_no_options } from "../fields/ChoiceField";
import { JsonField } from "../fields/JsonField";
import { ListField } from "../fields/ListField";
import { TextField } from "../fields/TextField";
import { PLAY_APP_CATEGORIES, PLAY_GAME_CATEGORIES, TARGET_AGE_GROUPS } from "./appinfo_options";

function play_category_options() {
  return [
    ...PLAY_GAME_CATEGORIES.map((name) => ({ value: name, label: `${page_text("ed.game")}: ${name}` })),
    ...PLAY_APP_CATEGORIES.map((name) => ({ value: name, label: `${page_text("ed.app")}: ${name}` })),
  ];
}

export function PlaySettingsPanel({ data }: { data: EditableProject }) {
  const saved = (path: string) => config_value(data.config, path);
  return (
    <Card title={page_text("ed.playSettingsTitle")} sub={page_text("ed.playSettingsSub")}>
      <div class="ed-grid">
        <ChoiceField label={page_text("ed.playCategory")} path="play.category" saved={saved("play.category")} options={play_category_options()} hint={page_text("ed.noApiHint")} />
        <ChoiceField label={page_text("ed.managed")} path="play.managedPublishing" saved={saved("play.managedPublishing")} options={yes_no_options()} hint={page_text("ed.noApiHint")} />
        <ListField label={page_text("ed.countries")} path="play.countries" saved={saved("play.countries")} upper hint={page_text("ed.countriesHint")} />
        <ListField
          label={page_text("ed.targetAges")}
          path="play.targetAges"
          saved={saved("play.targetAges")}
          hint={page_text("ed.targetAgesHint", { groups: TARGET_AGE_GROUPS.join(", ") })}
        />
        <TextField label={page_text("ed.deletionUrl")} to_op={config_text("accounts.deletionUrl")} saved={saved("accounts.deletionUrl")} kind="url" mono />
      </div>
    </Card>
  );
}

export function DeclarationsPanel({ data }: { data: EditableProject }) {
  const saved = (path: string) => config_value(data.config, path);
  const play = data.play !== undefined;
  const apple = data.apple !== undefined;
  return (
    <Card title={page_text("ed.declTitle")} sub={page_text("ed.declSub")}>
      <div class="ed-grid">
        {play && (
          <>
            <ChoiceField label={page_text("ai.dsCollects")} path="dataSafety.collectsData" saved={saved("dataSafety.collectsData")} options={yes_no_options()} />
            <ChoiceField label={page_text("ai.dsEncrypted")} path="dataSafety.encryptedInTransit" saved={saved("dataSafety.encryptedInTransit")} options={yes_no_options()} />
            <ChoiceField
              label={page_text("ai.dsDeletion")}
              path="dataSafety.dataDeletion"
              saved={saved("dataSafety.dataDeletion")}
              options={[
                { value: "yes", label: page_text("common.yes") },
                { value: "no", label: page_text("common.no") },
                { value: "auto90", label: page_text("ai.dsAuto90") },
              ]}
            />
            <JsonField label={page_text("ed.dsTypes")} path="dataSafety.data" saved={saved("dataSafety.data")} hint={page_text("ed.dsTypesHint")} />
          </>
        )}
        {apple && <JsonField label={page_text("ed.apAnswers")} path="appPrivacy" saved={saved("appPrivacy")} hint={page_text("ed.apHint")} />}
        {play && (
          <>
            <JsonField label={page_text("ed.contentRating")} path="console.contentRating" saved={saved("console.contentRating")} rows={6} hint={page_text("ed.contentRatingHint")} />
            <JsonField label={page_text("ed.targetAudience")} path="console.targetAudience" saved={saved("console.targetAudience")} rows={4} hint={page_text("ed.noApiHint")} />
            <JsonField label={page_text("ed.appContent")} path="console.appContent" saved={saved("console.appContent")} rows={4} hint={page_text("ed.appContentHint")} />
          </>
        )}
      </div>
    </Card>
  );
}
