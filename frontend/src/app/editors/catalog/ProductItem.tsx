import { page_text } from "../../../texts/page_text";
import { useAreaEditKeys } from "../edit_scope";
import { TextField } from "../fields/TextField";
import { ChoiceField, yes_no_options } from "../fields/ChoiceField";
import { config_text } from "../field_rules";
import { CatalogItem } from "./CatalogItem";
import { item_edit_count, product_path, type CatalogProduct, type TextLimits } from "./catalog_model";
import { LanguageTexts, OfferCodesField, PriceField, ReferenceFields } from "./item_fields";

export interface ProductItemProps {
  product: CatalogProduct;
  languages: readonly string[];
  limits: TextLimits;
}

export function ProductItem({ product, languages, limits }: ProductItemProps) {
  const path = product_path(product.id);
  const keys = useAreaEditKeys();
  return (
    <CatalogItem id={product.id} path={path} icon="tag" kind={product.type} usd={product.usd} unsaved={item_edit_count(keys, path)}>
      <div class="ed-grid">
        <PriceField path={path} saved={product.usd} />
        <ReferenceFields path={path} item={product} />
        <TextField label={page_text("ed.reviewShot")} to_op={config_text(`${path}.reviewScreenshot`)} saved={product["reviewScreenshot"]} mono />
        <ChoiceField label={page_text("ed.family")} path={`${path}.familySharable`} saved={product["familySharable"]} options={yes_no_options()} />
      </div>
      <LanguageTexts path={path} languages={languages} listings={product.listings} limits={limits} />
      <OfferCodesField path={path} saved={product["offerCodes"]} />
    </CatalogItem>
  );
}
