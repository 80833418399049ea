import clsx from "clsx";
import type { ComponentChildren, RefObject } from "preact";
import { useEffect, useId, useRef } from "preact/hooks";
import { page_text } from "../texts/page_text";
import { trap_tab } from "./focus_trap";
import { Icon } from "./Icon";
import type { IconName } from "./icon_names";

export interface DialogProps {
  title: ComponentChildren;
  icon?: IconName;
  actions?: ComponentChildren;
  onClose: () => void;
  wide?: boolean;
  /**
   * While set, neither Escape, nor a click on the scrim, nor a close button closes the dialog: a
   * running job owns it. When it clears, the focus moves back into the dialog, since the controls
   * of the running job that may have held it are gone.
   */
  locked?: boolean;
  children?: ComponentChildren;
}

function focus_inside(element: HTMLElement | null): void {
  (element?.querySelector<HTMLElement>("[data-autofocus]") ?? element)?.focus();
}

/**
 * Takes the focus into the dialog when it opens and gives it back on closing; takes it in again when
 * the dialog is unlocked, since the controls of the running job that may have held it are gone.
 */
function useDialogFocus(box: RefObject<HTMLDivElement>, locked: boolean): void {
  const was_locked = useRef(locked);

  useEffect(() => {
    const had_focus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    focus_inside(box.current);
    return () => {
      if (had_focus?.isConnected) had_focus.focus();
    };
  }, []);

  useEffect(() => {
    if (was_locked.current && !locked) focus_inside(box.current);
    was_locked.current = locked;
  }, [locked]);
}

/**
 * A modal dialog over a scrim. It takes the focus when it opens (the element marked
 * `data-autofocus`, else the dialog itself), keeps Tab inside, and gives the focus back on closing.
 */
export function Dialog({ title, icon, actions, onClose, wide = false, locked = false, children }: DialogProps) {
  const box = useRef<HTMLDivElement>(null);
  const heading = useId();
  const close = useRef(onClose);
  close.current = () => {
    if (!locked) onClose();
  };
  useDialogFocus(box, locked);

  const on_key = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      // Outer handlers (an open menu, a screen's own Escape) must not act on the same press.
      event.stopPropagation();
      event.preventDefault();
      close.current();
    } else if (event.key === "Tab" && box.current) {
      trap_tab(event, box.current);
    }
  };

  return (
    <div
      class="scrim"
      onMouseDown={(event) => {
        if (event.target !== event.currentTarget) return;
        // No focus move to the page behind: the focus goes back to where it was before the dialog.
        event.preventDefault();
        close.current();
      }}
    >
      <div
        ref={box}
        class={clsx("dialog", wide && "wide")}
        role="dialog"
        aria-modal="true"
        aria-labelledby={heading}
        tabIndex={-1}
        onKeyDown={on_key}
      >
        <div class="dialog-head">
          <h2 class="dialog-title" id={heading}>
            {icon && <Icon name={icon} size={18} />}
            {title}
          </h2>
          {!locked && (
            <button
              type="button"
              class="btn btn-ghost btn-icon"
              aria-label={page_text("common.close")}
              title={page_text("common.close")}
              onClick={() => close.current()}
            >
              <Icon name="x" />
            </button>
          )}
        </div>
        <div class="dialog-body">{children}</div>
        {actions && <div class="dialog-actions">{actions}</div>}
      </div>
    </div>
  );
}
