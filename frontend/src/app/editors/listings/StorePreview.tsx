// What the store page would show for the texts in the column, as the user types them.
import { display_cut } from "../../../lib/display_cut";
import type { ListingStore } from "../../../lib/listing_checks/finding";
import { MISSING } from "../../../lib/format";
import { page_text } from "../../../texts/page_text";
import { preview_card } from "./listing_fields";

export interface StorePreviewProps {
  store: ListingStore;
  values: Readonly<Record<string, string>>;
  app_name: string;
}

export function StorePreview({ store, values, app_name }: StorePreviewProps) {
  const card = preview_card(store, values, app_name);
  return (
    <div class="ls-preview" role="group" aria-label={page_text("v2lst.preview")}>
      <div class="eyebrow">{page_text("v2lst.preview")}</div>
      <div class="ls-preview-head">
        <span class="ls-preview-icon" aria-hidden="true">
          {card.initial}
        </span>
        <div class="ls-preview-titles">
          <strong class="ls-preview-name">{card.name === null ? MISSING : display_cut(card.name)}</strong>
          {card.sub !== null ? <span class="ls-preview-sub">{display_cut(card.sub)}</span> : <span class="muted">{page_text("v2lst.noSub")}</span>}
        </div>
      </div>
      {card.promo !== null && <p class="ls-preview-promo">{display_cut(card.promo)}</p>}
      {card.description !== null ? (
        <p class="ls-preview-desc">
          {card.description}
          {card.more && <span class="ls-preview-more">{page_text("v2lst.more")}</span>}
        </p>
      ) : (
        <p class="muted">{page_text("v2lst.noDesc")}</p>
      )}
    </div>
  );
}
