import { page_text } from "../texts/page_text";
import { Icon } from "../ui/Icon";

export interface PanelHeaderProps {
  title: string;
  /** The title is the product's name, which reads the same in every page language. */
  brand: boolean;
  filter: string;
  pinned: boolean;
  onPin(): void;
  onClose(): void;
  onDrag(): void;
}

// The window of a pinned panel moves by its header; the buttons inside keep their clicks.
export const DRAG_REGION = "data-drag-region";

export function PanelHeader({ title, brand, filter, pinned, onPin, onClose, onDrag }: PanelHeaderProps) {
  const drag = pinned ? { [DRAG_REGION]: "" } : {};
  const pin_text = page_text(pinned ? "tm.unpin" : "tm.pin");
  return (
    <div
      class="tm-head"
      {...drag}
      onMouseDown={(event) => {
        const target = event.target as Element;
        if (!pinned || event.button !== 0 || target.closest("button")) return;
        event.preventDefault();
        onDrag();
      }}
    >
      {/* The header is upper-cased by its style; in a Turkish page that would dot the brand's "i" (İ). */}
      <span class="tm-title" lang={brand && !filter ? "en" : undefined} {...drag}>
        {filter ? (
          <>
            <span class="tm-q">{filter}</span>
            <span class="tm-caret" aria-hidden="true" />
          </>
        ) : (
          title
        )}
      </span>
      <button
        type="button"
        class={pinned ? "tm-btn on" : "tm-btn"}
        title={pin_text}
        aria-label={pin_text}
        // A menu holds only menu items, so the pressed state is told as a checked one.
        role="menuitemcheckbox"
        aria-checked={pinned}
        onClick={onPin}
      >
        <Icon name={pinned ? "pinOff" : "pin"} size={14} />
      </button>
      {pinned && (
        <button type="button" role="menuitem" class="tm-btn" title={page_text("tm.close")} aria-label={page_text("tm.close")} onClick={onClose}>
          <Icon name="x" size={14} />
        </button>
      )}
    </div>
  );
}
