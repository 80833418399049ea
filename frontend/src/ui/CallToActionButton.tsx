import { clsx } from "clsx";
import type { CallToAction } from "./call_to_action";
import { Icon } from "./Icon";

export function CallToActionButton({ action, onOpen }: { action: CallToAction; onOpen: (action: CallToAction) => void }) {
  return (
    <button type="button" class={clsx("btn", "pf-cta", action.primary && "btn-primary")} title={action.detail} onClick={() => onOpen(action)}>
      <Icon name={action.icon} />
      {action.text}
    </button>
  );
}
