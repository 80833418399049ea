// The App Store's launch time with Apple's own verdict on it.
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import type { AppleMetric } from "./health_data";
import { goal_text, goal_tone, metric_name_text } from "./health_tiles";
import { metric_value_text } from "./metric_value";

export function LaunchTile({ metric }: { metric: AppleMetric }) {
  const tone = goal_tone(metric.goal);
  return (
    <div class={`health-tile tone-${tone}`}>
      <div class="health-tile-head">
        <h3 class="health-tile-title">{page_text("v2ins.hStartup")}</h3>
        {metric.goal && <Chip tone={tone} text={goal_text(metric.goal)} />}
      </div>
      <div class="health-tile-value">{metric_value_text(metric.value, metric.unit)}</div>
      <div class="health-tile-sub">{metric.metric && metric_name_text(metric.metric)}</div>
      <div class="health-legend">{page_text("v2ins.hStartupSub", { version: metric.version ?? "–" })}</div>
    </div>
  );
}
