import clsx from "clsx";
import { useDataValue } from "../../data/data_provider";
import { format_ago } from "../../lib/format";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { Notice } from "../../ui/Notice";
import { StepIntro } from "./StepFrame";

export function ReadStep() {
  const data = useDataValue();
  const reading = data.portfolioBusy === "live";
  const no_folder = data.projects.length === 0;
  return (
    <>
      <StepIntro picture="cloud" title={page_text("wz.readTitle")} lead={page_text("wz.readLead")} />
      <div class="wz-go">
        <button
          type="button"
          class="btn btn-primary"
          disabled={data.portfolioBusy !== null || no_folder}
          aria-busy={reading}
          onClick={() => void data.refreshPortfolio(true)}
        >
          <Icon name="refresh" class={clsx(reading && "read-spin")} />
          {page_text(reading ? "action.reading" : "wz.readNow")}
        </button>
        {data.live && <p class="muted">{page_text("wz.readDone", { count: data.live.value.apps.length, when: format_ago(data.live.at) })}</p>}
      </div>
      {no_folder && <Notice tone="warn" text={page_text("wz.needApp")} />}
    </>
  );
}
