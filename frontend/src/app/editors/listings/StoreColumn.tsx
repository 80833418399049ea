// One store's texts for one language: the head, the preview card, the fields with their limits and
// the issues the listing checks find in what the fields show now.
import type { ComponentChildren } from "preact";
import { useContext } from "preact/hooks";
import { edit_key } from "../../../data/unsaved_edits";
import { useUnsavedEdits } from "../../../data/use_unsaved_edits";
import { display_cut } from "../../../lib/display_cut";
import { STORE_NAMES, type Finding, type ListingStore } from "../../../lib/listing_checks/finding";
import type { AllowedMention } from "../../../lib/listing_checks/platform_mentions";
import { page_text } from "../../../texts/page_text";
import { Notice } from "../../../ui/Notice";
import { StoreMark } from "../../../ui/StoreMark";
import { EditScopeContext } from "../edit_scope";
import { shown_value } from "../field_rules";
import { TextField } from "../fields/TextField";
import { column_findings } from "./column_checks";
import { listing_op, type ListingField } from "./listing_fields";
import { StorePreview } from "./StorePreview";

export interface FieldLook {
  placeholder?: string | undefined;
  hint?: string | undefined;
  disabled?: boolean | undefined;
}

export interface StoreColumnProps {
  store: ListingStore;
  lang: string;
  fields: readonly ListingField[];
  saved: Readonly<Record<string, string>>;
  limits: Readonly<Record<string, number>>;
  /** The preview's name when the column has none. */
  app_name: string;
  /** The name the checks fall back to. */
  check_name: string;
  allowed: readonly AllowedMention[];
  /** The listing file has no section for this code yet. */
  unwritten?: boolean;
  chips?: ComponentChildren;
  look?: (field: string) => FieldLook;
  /** Below the fields, given the column's findings. */
  foot?: (findings: readonly Finding[]) => ComponentChildren;
}

function useShownValues(store: ListingStore, lang: string, fields: readonly ListingField[], saved: Readonly<Record<string, string>>): Record<string, string> {
  const scope = useContext(EditScopeContext);
  const edits = useUnsavedEdits();
  const values: Record<string, string> = {};
  for (const { field } of fields) {
    const pending = scope ? edits.get(scope.folder, edit_key(listing_op(store, lang, field, ""))) : undefined;
    const shown = shown_value(pending, saved[field] ?? "");
    values[field] = typeof shown === "string" ? shown : "";
  }
  return values;
}

export function StoreColumn({ store, lang, fields, saved, limits, app_name, check_name, allowed, unwritten, chips, look, foot }: StoreColumnProps) {
  const values = useShownValues(store, lang, fields, saved);
  // A section not started yet is not checked. The notice of what to fill in stays until the section
  // is saved: gone at the first typed letter, it would move the field being typed in.
  const fresh = unwritten === true && Object.values(values).every((text) => text === "");
  const findings = fresh ? [] : column_findings({ store, lang, values, fallback_name: check_name, allowed });
  return (
    <section class="ls-column" data-store={store} aria-label={`${STORE_NAMES[store]} ${lang}`}>
      <header class="ls-column-head">
        <StoreMark store={store === "apple" ? "ios" : "android"} />
        <h4>{STORE_NAMES[store]}</h4>
        <code>{display_cut(lang)}</code>
        {chips}
      </header>
      {unwritten && <Notice tone="info" text={page_text("ed.newSection", { lang: display_cut(lang) })} />}
      <StorePreview store={store} values={values} app_name={app_name} />
      {fields.map(({ field, label, rows, mono }) => (
        <TextField
          key={field}
          label={page_text(label)}
          to_op={(text) => listing_op(store, lang, field, text)}
          saved={saved[field] ?? ""}
          limit={limits[field]}
          rows={rows}
          mono={mono}
          issues={findings.filter((finding) => finding.field === field)}
          {...look?.(field)}
        />
      ))}
      {foot?.(findings)}
    </section>
  );
}
