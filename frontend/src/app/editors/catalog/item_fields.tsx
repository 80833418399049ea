// The fields that products and subscriptions share: price, reference name, review note, the texts
// per language, and the offers kept as JSON.
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { config_text } from "../field_rules";
import { JsonField } from "../fields/JsonField";
import { ListField } from "../fields/ListField";
import { NumberField } from "../fields/NumberField";
import { TextField } from "../fields/TextField";
import { listing_path, name_member, saved_name, type Listings, type TextLimits } from "./catalog_model";

export function PriceField({ path, saved }: { path: string; saved: unknown }) {
  return <NumberField label={page_text("ed.usd")} path={`${path}.usd`} saved={saved} min={0} hint={page_text("ed.usdHint")} />;
}

export function ReferenceFields({ path, item }: { path: string; item: Record<string, unknown> }) {
  return (
    <>
      <TextField label={page_text("ed.refName")} to_op={config_text(`${path}.referenceName`)} saved={item["referenceName"]} limit={64} />
      <TextField label={page_text("ed.reviewNote")} to_op={config_text(`${path}.reviewNote`)} saved={item["reviewNote"]} limit={4000} rows={2} />
    </>
  );
}

export interface LanguageTextsProps {
  path: string;
  languages: readonly string[];
  listings: Listings | undefined;
  limits: TextLimits;
  /** Subscriptions also list their Google Play benefits. */
  benefits?: boolean;
}

export function LanguageTexts({ path, languages, listings, limits, benefits = false }: LanguageTextsProps) {
  return (
    <>
      {languages.map((language) => {
        const entry = listings?.[language];
        const name_path = listing_path(path, language, name_member(entry));
        const description_path = listing_path(path, language, "description");
        return (
          <fieldset key={language} class="ed-language">
            <legend>{display_cut(language)}</legend>
            <div class="ed-grid">
              <TextField label={page_text("ed.itemName")} to_op={config_text(name_path)} saved={saved_name(entry)} limit={limits.name} />
              <TextField label={page_text("ed.itemDescription")} to_op={config_text(description_path)} saved={entry?.["description"]} limit={limits.description} />
              {benefits && (
                <ListField label={page_text("ed.benefits")} path={listing_path(path, language, "benefits")} saved={entry?.["benefits"]} hint={page_text("ed.benefitsHint")} />
              )}
            </div>
          </fieldset>
        );
      })}
    </>
  );
}

export function OfferCodesField({ path, saved }: { path: string; saved: unknown }) {
  return <JsonField label={page_text("ed.offerCodes")} path={`${path}.offerCodes`} saved={saved} rows={5} hint={page_text("ed.offerCodesHint")} />;
}
