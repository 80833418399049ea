import { page_text } from "../../../texts/page_text";
import { ChoiceField } from "../fields/ChoiceField";
import { JsonField } from "../fields/JsonField";
import { NumberField } from "../fields/NumberField";
import { CatalogItem } from "./CatalogItem";
import { SUBSCRIPTION_PERIODS, subscription_path, type CatalogSubscription, type TextLimits } from "./catalog_model";
import { LanguageTexts, OfferCodesField, PriceField, ReferenceFields } from "./item_fields";

export interface SubscriptionItemProps {
  group: string;
  subscription: CatalogSubscription;
  languages: readonly string[];
  limits: TextLimits;
}

export function SubscriptionItem({ group, subscription, languages, limits }: SubscriptionItemProps) {
  const path = subscription_path(group, subscription.id);
  return (
    <CatalogItem id={subscription.id} path={path} icon="refresh" kind={subscription.period} usd={subscription.usd}>
      <div class="ed-grid">
        <PriceField path={path} saved={subscription.usd} />
        <NumberField label={page_text("ed.level")} path={`${path}.level`} saved={subscription["level"]} min={1} step={1} hint={page_text("ed.levelHint")} />
        <ChoiceField
          label={page_text("ed.period")}
          path={`${path}.period`}
          saved={subscription.period}
          options={SUBSCRIPTION_PERIODS}
          required
          hint={page_text("ed.periodHint")}
        />
        <ReferenceFields path={path} item={subscription} />
      </div>
      <LanguageTexts path={path} languages={languages} listings={subscription.listings} limits={limits} benefits />
      <JsonField label={page_text("ed.intro")} path={`${path}.intro`} saved={subscription["intro"]} rows={4} hint={page_text("ed.introHint")} />
      <JsonField label={page_text("ed.offers")} path={`${path}.offers`} saved={subscription["offers"]} rows={5} />
      <OfferCodesField path={path} saved={subscription["offerCodes"]} />
      <JsonField label={page_text("ed.winBack")} path={`${path}.winBack`} saved={subscription["winBack"]} rows={5} hint={page_text("ed.winBackHint")} />
    </CatalogItem>
  );
}
