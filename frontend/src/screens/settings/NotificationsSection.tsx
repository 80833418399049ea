import { useDataValue } from "../../data/data_provider";
import { send_notification } from "../../data/desktop";
import { useMinute } from "../../shell/use_minute";
import { page_locale, page_text } from "../../texts/page_text";
import { Icon } from "../../ui/Icon";
import { QuietHours } from "./QuietHours";
import type { RunAction } from "./run_action";
import { SettingSwitch } from "./SettingSwitch";
import { with_notify, type NotifyKind } from "./settings_edits";

const KINDS: readonly { kind: NotifyKind; text: string }[] = [
  { kind: "rejected", text: "set.nRejected" },
  { kind: "approved", text: "set.nApproved" },
  { kind: "live", text: "set.nLive" },
  { kind: "reviewState", text: "set.nReview" },
  { kind: "lowReviews", text: "set.nLow" },
  { kind: "crash", text: "set.nCrash" },
];

const MUTE_MINUTES = 60;

const hour_minute = (time: number) => new Intl.DateTimeFormat(page_locale(), { hour: "2-digit", minute: "2-digit" }).format(time);

export function NotificationsSection({ run }: { run: RunAction }) {
  const data = useDataValue();
  const now = useMinute();
  const muted = data.muteUntil > Math.max(now, Date.now());
  const until = muted ? hour_minute(data.muteUntil) : "";
  const test = () => run(() => send_notification(page_text("set.testTitle"), page_text("set.testBody"), null));
  return (
    <div class="set-stack">
      {KINDS.map(({ kind, text }) => (
        <SettingSwitch
          key={kind}
          label={page_text(text)}
          hint={page_text(`${text}Hint`)}
          checked={data.settings.notify[kind]}
          onChange={(on) => void data.updateSettings(with_notify(data.settings, kind, on))}
        />
      ))}
      <QuietHours />
      {muted && <p class="set-muted">{page_text("set.muted", { until })}</p>}
      <p class="muted">{page_text("set.clickNote")}</p>
      <div class="set-buttons">
        <button type="button" class="btn" onClick={() => data.setMute(muted ? 0 : MUTE_MINUTES)}>
          <Icon name={muted ? "bell" : "bellSlash"} />
          {muted ? page_text("set.unmute", { until }) : page_text("set.muteHour")}
        </button>
        <button type="button" class="btn" onClick={() => void test()}>
          <Icon name="send" />
          {page_text("set.testNotify")}
        </button>
      </div>
    </div>
  );
}
