// Every console form without an API of the stores the config has: a plan to follow, and for the
// forms the tool can fill, the filler.
import { CONSOLE_FORMS, console_form_description, console_form_name } from "../../../lib/console_forms";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { StoreMark } from "../../../ui/StoreMark";
import { ConsoleFiller } from "../../write/ConsoleFiller";
import { ConsolePlan } from "../../write/ConsolePlan";
import { console_steps, type StoreSections } from "./declaration_rules";

export function ConsoleStepsCard({ sections, project }: { sections: StoreSections; project: string }) {
  const steps = console_steps(CONSOLE_FORMS, sections);
  if (steps.length === 0) return null;
  return (
    <Card title={page_text("cp.title")} icon="clipboard" sub={page_text("cp.sub")}>
      <ul class="decl-steps">
        {steps.map((step) => (
          <li key={step.id} class="decl-step">
            <StoreMark store={step.store === "apple" ? "ios" : "android"} />
            <div class="decl-step-text">
              <strong>{console_form_name(step.id)}</strong>
              <span class="small muted">{console_form_description(step.id)}</span>
            </div>
            <div class="decl-step-actions">
              <ConsolePlan project={project} form={step.id} />
              {step.fillable && <ConsoleFiller project={project} form={step.id} />}
            </div>
          </li>
        ))}
      </ul>
    </Card>
  );
}
