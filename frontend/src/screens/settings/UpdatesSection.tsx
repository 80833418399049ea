import { useDataValue } from "../../data/data_provider";
import type { UpdateChannel } from "../../host/host_records";
import { page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { Notice } from "../../ui/Notice";
import { SegmentedControl } from "../../ui/SegmentedControl";
import { SettingField } from "./SettingField";
import { with_channel } from "./settings_edits";
import { download_done, shows_dev_to_stable, update_answer_text } from "./update_texts";
import { useUpdateBox } from "./use_update_box";

function UpdateBoxView() {
  const box = useUpdateBox();
  const busy = box.step !== null;
  const available = box.answer?.available ?? null;
  return (
    <div class="set-update-box">
      <div class="set-buttons">
        <button type="button" class="btn" disabled={busy} aria-busy={box.step === "check"} onClick={() => void box.check()}>
          <Icon name="refresh" />
          {page_text(box.step === "check" ? "set.updateChecking" : "set.updateCheck")}
        </button>
        {available && (
          <button type="button" class="btn btn-primary" disabled={busy} aria-busy={box.step === "install"} onClick={() => void box.install(available)}>
            <Icon name="download" />
            {page_text("set.updateInstall", { version: available })}
          </button>
        )}
      </div>
      {box.answer && (
        <p class="set-update-answer" role="status">
          {available ? (
            <>
              <strong>{update_answer_text(box.answer)}</strong>
              {box.answer.notes ? ` ${box.answer.notes}` : ""}
            </>
          ) : (
            update_answer_text(box.answer)
          )}
        </p>
      )}
      {box.progress && <p role="status">{page_text("set.updateInstalling", { done: download_done(box.progress.received, box.progress.total) })}</p>}
      {box.error && <Notice tone="bad" text={box.error} />}
    </div>
  );
}

export function UpdatesSection() {
  const data = useDataValue();
  const channel = data.settings.channel;
  const version = data.info?.version;
  return (
    <div class="set-stack">
      <SettingField label={page_text("set.channel")}>
        <SegmentedControl<UpdateChannel>
          label={page_text("set.channel")}
          value={channel}
          options={[
            { value: "stable", label: page_text("set.stable") },
            { value: "dev", label: page_text("set.dev") },
          ]}
          onChange={(next) => void data.updateSettings(with_channel(data.settings, next))}
        />
      </SettingField>
      {shows_dev_to_stable(channel, version) && <Notice tone="info" text={page_text("set.devToStable", { version: version ?? "" })} />}
      <UpdateBoxView />
      <p class="muted">{page_text("set.updatesText")}</p>
    </div>
  );
}
