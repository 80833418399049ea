import { useRef } from "preact/hooks";
import { Icon } from "../ui/Icon";
import { page_text } from "../texts/page_text";
import type { Point } from "./menu_placement";

export interface HeaderActions {
  pinned: boolean;
  /** Pins (or tears off) at the menu's top-left corner; unpins a pinned panel. */
  toggle_pin: (at: Point) => void;
  close?: () => void;
  /** Pinned panels follow the pointer that grabbed their header. */
  drag_to?: (to: Point) => void;
  position: Point;
}

export function MenuHeader({ title, actions }: { title: string; actions: HeaderActions }) {
  const grab = useRef<{ pointer: number; offset: Point } | null>(null);
  const pin_label = page_text(actions.pinned ? "cm.unpin" : "cm.pin");
  return (
    <div
      class="ds-menu-head"
      onPointerDown={(event) => {
        if (!actions.drag_to || event.button !== 0 || (event.target as Element).closest("button")) return;
        event.preventDefault();
        grab.current = {
          pointer: event.pointerId,
          offset: { x: event.clientX - actions.position.x, y: event.clientY - actions.position.y },
        };
        event.currentTarget.setPointerCapture(event.pointerId);
      }}
      onPointerMove={(event) => {
        const held = grab.current;
        if (!held || held.pointer !== event.pointerId) return;
        actions.drag_to?.({
          x: Math.round(event.clientX - held.offset.x),
          y: Math.round(event.clientY - held.offset.y),
        });
      }}
      onPointerUp={() => (grab.current = null)}
      onPointerCancel={() => (grab.current = null)}
    >
      <span class="ds-menu-title">{title}</span>
      <button
        type="button"
        class="ds-menu-pin"
        aria-pressed={actions.pinned}
        aria-label={pin_label}
        title={pin_label}
        onClick={() => actions.toggle_pin(actions.position)}
      >
        <Icon name={actions.pinned ? "pinOff" : "pin"} weight={actions.pinned ? "fill" : "regular"} />
      </button>
      {actions.close ? (
        <button
          type="button"
          class="ds-menu-close"
          aria-label={page_text("cm.closePanel")}
          title={page_text("cm.closePanel")}
          onClick={actions.close}
        >
          <Icon name="x" />
        </button>
      ) : null}
    </div>
  );
}
