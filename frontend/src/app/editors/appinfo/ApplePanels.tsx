// The App Store panels of the app information editor: app information, age rating, App Review.
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { config_text, config_value } from "../field_rules";
import type { EditableProject } from "../editable_project";
import { ChoiceField, yes_no_options, type ChoiceOption } from "../fields/ChoiceField";
import { TextField } from "../fields/TextField";
import {
  AGE_LEVELS,
  AGE_QUESTIONS,
  age_default,
  age_question_label,
  APPLE_CATEGORIES,
  apple_value_label,
  GAME_SUBCATEGORIES,
  KIDS_AGE_BANDS,
  shows_game_subcategories,
  type AgeQuestion,
} from "./appinfo_options";
import { contact_text } from "./contact_text";

const apple_options = (values: readonly string[]): ChoiceOption[] =>
  values.map((value) => ({ value, label: apple_value_label(value) }));

export function AppleInfoPanel({ data }: { data: EditableProject }) {
  const saved = (path: string) => config_value(data.config, path);
  const categories = apple_options(APPLE_CATEGORIES);
  const subcategories = apple_options(GAME_SUBCATEGORIES);
  return (
    <Card title={page_text("ed.appleInfoTitle")} sub={page_text("ed.appleInfoSub")}>
      <div class="ed-grid">
        <ChoiceField label={page_text("ed.catPrimary")} path="apple.info.categories.primary" saved={saved("apple.info.categories.primary")} options={categories} />
        {shows_game_subcategories(saved("apple.info.categories.primary")) && (
          <>
            <ChoiceField label={page_text("ed.catSub1")} path="apple.info.categories.primarySubOne" saved={saved("apple.info.categories.primarySubOne")} options={subcategories} />
            <ChoiceField label={page_text("ed.catSub2")} path="apple.info.categories.primarySubTwo" saved={saved("apple.info.categories.primarySubTwo")} options={subcategories} />
          </>
        )}
        <ChoiceField label={page_text("ed.catSecondary")} path="apple.info.categories.secondary" saved={saved("apple.info.categories.secondary")} options={categories} />
        <ChoiceField
          label={page_text("ai.rights")}
          path="apple.info.contentRights"
          saved={saved("apple.info.contentRights")}
          options={[
            { value: "DOES_NOT_USE_THIRD_PARTY_CONTENT", label: page_text("ai.rightsOwn") },
            { value: "USES_THIRD_PARTY_CONTENT", label: page_text("ai.rightsThird") },
          ]}
        />
        <ChoiceField
          label={page_text("ai.price")}
          path="apple.info.free"
          saved={saved("apple.info.free")}
          options={[
            { value: "true", label: page_text("ed.free") },
            { value: "false", label: page_text("ai.paid") },
          ]}
          hint={page_text("ed.freeHint")}
        />
        <ChoiceField
          label={page_text("ai.encTitle")}
          path="apple.usesNonExemptEncryption"
          saved={saved("apple.usesNonExemptEncryption")}
          options={[
            { value: "false", label: page_text("ai.encNo") },
            { value: "true", label: page_text("ai.encYes") },
          ]}
          hint={page_text("ed.encHint")}
        />
        <TextField
          label={page_text("ed.appleName")}
          to_op={config_text("apple.name")}
          saved={saved("apple.name")}
          limit={30}
          placeholder={data.appName}
          hint={page_text("ed.appleNameHint")}
        />
      </div>
    </Card>
  );
}

function question_options(question: AgeQuestion): ChoiceOption[] {
  if (question.answers === "yes-no") return yes_no_options();
  return apple_options(question.answers === "levels" ? AGE_LEVELS : KIDS_AGE_BANDS);
}

function default_label(question: AgeQuestion): string | null {
  const answer = age_default(question);
  if (answer === null) return null;
  return answer === "no" ? page_text("common.no") : apple_value_label(answer);
}

function AgeQuestionField({ data, question }: { data: EditableProject; question: AgeQuestion }) {
  const path = `apple.info.ageRating.${question.key}`;
  const saved = config_value(data.config, path);
  const fallback = default_label(question);
  return (
    <ChoiceField
      label={age_question_label(question.key)}
      path={path}
      saved={saved}
      options={question_options(question)}
      {...(fallback === null ? {} : { unset_hint: page_text("ed.ageDefault", { value: fallback }) })}
    />
  );
}

export function AgeRatingPanel({ data }: { data: EditableProject }) {
  return (
    <Card title={page_text("ed.ageTitle")} sub={page_text("ed.ageSub")}>
      <div class="ed-grid three">
        {AGE_QUESTIONS.map((question) => (
          <AgeQuestionField key={question.key} data={data} question={question} />
        ))}
      </div>
    </Card>
  );
}

const CONTACT_FIELDS = ["firstName", "lastName", "phone", "email"] as const;

export function ReviewPanel({ data }: { data: EditableProject }) {
  const saved = (path: string) => config_value(data.config, path);
  const notes_max = data.limits.reviewNotesBytes;
  return (
    <Card title={page_text("ai.reviewTitle")} sub={page_text("ed.reviewSub")}>
      <div class="ed-grid">
        <ChoiceField label={page_text("ai.signIn")} path="reviewAccess.signInRequired" saved={saved("reviewAccess.signInRequired")} options={yes_no_options()} />
        <TextField
          label={page_text("ai.notes")}
          to_op={config_text("apple.info.reviewNotes")}
          saved={saved("apple.info.reviewNotes")}
          rows={5}
          {...(typeof notes_max === "number" && Number.isSafeInteger(notes_max) ? { hint: page_text("ed.notesHint", { max: notes_max }) } : {})}
        />
        <TextField label={page_text("ed.signInSteps")} to_op={config_text("reviewAccess.instructions")} saved={saved("reviewAccess.instructions")} rows={3} />
        {CONTACT_FIELDS.map((field) => (
          <TextField
            key={field}
            label={page_text(`ed.contact_${field}`)}
            to_op={contact_text(field)}
            // The stored contact never comes back in clear: whatever is typed replaces it.
            saved=""
            placeholder={data.contact?.[field] || page_text("ed.notSet")}
            {...(field === "email" ? { kind: "email" as const, hint: page_text("ed.contactHint") } : {})}
          />
        ))}
        <div class="ed-field">
          <div class="ed-head">
            <span class="ed-label">{page_text("ai.demo")}</span>
          </div>
          <div class="ed-readonly">{data.demoAccount ? `${display_cut(data.demoAccount)} · ••••••••` : page_text("ed.notSet")}</div>
          <div class="ed-hint">{page_text("ed.demoHint")}</div>
        </div>
      </div>
    </Card>
  );
}
