// A product or a subscription as a collapsible item: the head names it, the fields show on demand.
import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { Icon } from "../../../ui/Icon";
import type { IconName } from "../../../ui/icon_names";
import { useFieldEdit } from "../edit_scope";
import { shown_value } from "../field_rules";
import { price_text } from "./catalog_model";

export interface CatalogItemProps {
  id: string;
  /** The item's config path. */
  path: string;
  icon: IconName;
  /** The product's type or the subscription's period. */
  kind: string | undefined;
  usd: unknown;
  /** Products count their pending edits in the head, so they show while the item is closed. */
  unsaved?: number | undefined;
  children: ComponentChildren;
}

export function CatalogItem({ id, path, icon, kind, usd, unsaved, children }: CatalogItemProps) {
  const [open, set_open] = useState(false);
  // The head follows the price field, pending change included.
  const price_field = useFieldEdit({ kind: "config", path: `${path}.usd`, remove: true }, usd);
  const price = price_text(shown_value(price_field.pending, usd));
  return (
    <div class="ed-item" data-item={id}>
      <button type="button" class="ed-item-head" aria-expanded={open ? "true" : "false"} onClick={() => set_open(!open)}>
        <Icon name={open ? "chevronDown" : "chevronRight"} />
        <Icon name={icon} />
        <code>{display_cut(id)}</code>
        {kind && <Chip tone="outline" text={kind} />}
        {price && <span class="ed-item-price">{price}</span>}
        {unsaved !== undefined && unsaved > 0 && <Chip tone="accent" text={page_text("ed.unsaved", { count: unsaved })} />}
      </button>
      {open && <div class="ed-item-body">{children}</div>}
    </div>
  );
}
