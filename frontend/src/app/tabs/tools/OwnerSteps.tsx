// Decisions that stay the owner's: terminal commands to copy, never run from here.
import { useData } from "../../../data/data_context";
import { copy_text } from "../../../lib/copy_text";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Icon } from "../../../ui/Icon";
import { OWNER_STEPS } from "./tool_groups";

export function OwnerSteps() {
  const { toast } = useData();
  const copy = async (command: string) => {
    if (await copy_text(command)) toast({ kind: "ok", title: page_text("tools.copied") });
  };
  return (
    <Card title={page_text("tools.owner")} icon="terminal" sub={page_text("tools.ownerSub")}>
      <ul class="ds-stack-list owner-steps">
        {OWNER_STEPS.map((step) => (
          <li key={step.id}>
            <span class="owner-step-text">{page_text(`tools.o.${step.id}`)}</span>
            <code class="selectable">{step.command}</code>
            <button type="button" class="btn btn-ghost btn-sm" onClick={() => void copy(step.command)}>
              <Icon name="copy" />
              {page_text("tools.copy")}
            </button>
          </li>
        ))}
      </ul>
    </Card>
  );
}
