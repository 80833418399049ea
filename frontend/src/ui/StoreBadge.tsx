import clsx from "clsx";
import type { ComponentChildren } from "preact";
import { StoreMark } from "./StoreMark";
import { page_text } from "../texts/page_text";
import { store_name } from "./store_name";

export interface StoreBadgeProps {
  store: string;
  id?: string | null;
  /** The app is not set up on this store: the badge is dimmed and says so in place of the id. */
  off?: boolean;
  extra?: ComponentChildren;
}

export function StoreBadge({ store, id, off = false, extra }: StoreBadgeProps) {
  const not_set_up = page_text("app.notSetUp");
  return (
    <span class={clsx("store-badge", off && "off")}>
      <StoreMark store={store} />
      <span class="store-badge-name">{store_name(store)}</span>
      {off ? (
        <>
          <span class="store-badge-sep" aria-hidden="true" />
          <span class="store-badge-id muted" title={not_set_up}>
            {"· "}
            {not_set_up}
          </span>
        </>
      ) : (
        id && (
          <>
            <span class="store-badge-sep" aria-hidden="true" />
            <code class="store-badge-id mono-id" title={id}>
              {id}
            </code>
          </>
        )
      )}
      {extra && (
        <>
          <span class="store-badge-sep" aria-hidden="true" />
          {extra}
        </>
      )}
    </span>
  );
}
