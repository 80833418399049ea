// The App Store's product page tests, with the owner's start or stop from an app folder.
import type { WriteHook } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { format_date } from "../../../lib/format";
import { page_clock } from "../../../lib/page_clock";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { LongTableBody } from "../../../ui/LongTableBody";
import { WriteButton } from "../../write/WriteButton";
import type { PpoTest } from "./growth_data";
import { is_running, owner_action, state_label, state_tone } from "./ppo_rules";
import { with_percent_sign } from "../../../texts/format_percent";
import { TableScroll } from "../../../ui/TableScroll";

const day = (date: string) => format_date(date, page_clock.now());

function running_text(test: PpoTest): string {
  if (!test.startDate) return page_text("gr.notStarted");
  return `${day(test.startDate)} → ${test.endDate ? day(test.endDate) : page_text("gr.running")}`;
}

function treatments_text(test: PpoTest): string {
  return (test.treatments ?? []).map((entry) => page_text("gr.treatment", { name: display_cut(entry.name), count: entry.locales ?? 0 })).join(" · ");
}

const OWNER_WRITES = {
  stop: { method: "owner.ppo_stop", title: "gr.stop", done: "gr.stopped", icon: "pause", label: "gr.stopBtn" },
  start: { method: "owner.ppo_start", title: "gr.start", done: "gr.started", icon: "play", label: "gr.startBtn" },
} as const;

function OwnerButton({ test, hook }: { test: PpoTest; hook: WriteHook }) {
  const action = owner_action(test);
  if (action === null) return null;
  const write = OWNER_WRITES[action];
  return (
    <WriteButton
      action={{ method: write.method, args: { experiment: test.name }, title: page_text(write.title, { name: display_cut(test.name) }), done: page_text(write.done) }}
      hook={hook}
      icon={write.icon}
      label={page_text(write.label)}
      danger={action === "stop"}
    />
  );
}

/** `hook` is null for a store-only app, which shows its tests without owner actions. */
export function PpoTable({ tests, hook }: { tests: readonly PpoTest[]; hook: WriteHook | null }) {
  return (
    <TableScroll class="table-scroll">
      <table class="gr-table gr-ppo">
        <thead>
          <tr>
            <th scope="col">{page_text("gr.test")}</th>
            <th scope="col">{page_text("gr.state")}</th>
            <th scope="col">{page_text("gr.traffic")}</th>
            <th scope="col">{page_text("gr.dates")}</th>
            <th scope="col">{page_text("gr.treatments")}</th>
            {hook && <th scope="col">{page_text("gr.owner")}</th>}
          </tr>
        </thead>
        <LongTableBody
          items={tests}
          columns={hook ? 6 : 5}
          row={(test, index) => (
            // An id the answer repeats would give two rows one key.
            <tr key={`${test.id}:${index}`} data-running={is_running(test) ? "true" : undefined}>
              <td>{display_cut(test.name)}</td>
              <td>
                <Chip tone={state_tone(test.state)} text={state_label(test.state)} />
              </td>
              <td>{typeof test.trafficProportion === "number" ? with_percent_sign(String(test.trafficProportion)) : "–"}</td>
              <td>{running_text(test)}</td>
              <td>{treatments_text(test)}</td>
              {hook && (
                <td>
                  <OwnerButton test={test} hook={hook} />
                </td>
              )}
            </tr>
          )}
        />
      </table>
    </TableScroll>
  );
}
