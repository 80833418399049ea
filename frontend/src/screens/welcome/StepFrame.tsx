import { Illustration } from "../../ui/Illustration";

/** A step's picture, title and lead above its own content. */
export function StepIntro({ title, lead, picture }: { title: string; lead?: string; picture?: string }) {
  return (
    <div class="wz-intro">
      {picture && <Illustration kind={picture} />}
      <h3 class="wz-step-title">{title}</h3>
      {lead && <p class="muted">{lead}</p>}
    </div>
  );
}
