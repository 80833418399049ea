import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import type { IconName } from "../../ui/icon_names";
import { StepIntro } from "./StepFrame";

const POINTS: readonly { icon: IconName; title: string; text: string }[] = [
  { icon: "portfolio", title: "wz.p1t", text: "wz.p1s" },
  { icon: "shield", title: "wz.p2t", text: "wz.p2s" },
  { icon: "key", title: "wz.p3t", text: "wz.p3s" },
];

export function WelcomeStep() {
  return (
    <>
      <StepIntro picture="apps" title={page_text("wz.welcomeTitle")} lead={page_text("wz.welcomeLead")} />
      <ul class="wz-points">
        {POINTS.map((point) => (
          <li key={point.title}>
            <Icon name={point.icon} size={20} />
            <div>
              <strong>{page_text(point.title)}</strong>
              <div class="muted">{page_text(point.text)}</div>
            </div>
          </li>
        ))}
      </ul>
    </>
  );
}
