// The controls of a running rollout: raise, halt, resume or complete a Google Play staged rollout;
// pause, resume or end an App Store phased release, or turn one on for a version not yet live.
import { useState } from "preact/hooks";
import { useDataValue } from "../../../data/data_provider";
import type { WriteAction } from "../../../data/write_action";
import type { WriteHook } from "../../../data/write_hook";
import type { ReleaseEntry } from "../../../lib/release_model";
import { page_text } from "../../../texts/page_text";
import { WriteButton } from "../../write/WriteButton";
import { rollout_control, type RolloutControl as RolloutControlState } from "./rollout_control";

interface RolloutControlProps {
  release: ReleaseEntry | null;
  hook: WriteHook;
}

type Action = (args: Record<string, unknown>, title: string, done: string) => WriteAction;

function RaiseControl({ track, steps, hook, rollout }: { track: string; steps: number[]; hook: WriteHook; rollout: Action }) {
  const [picked, set_picked] = useState(steps[0] ?? 0);
  // A re-read may move the share past the pick: the first step still above it is taken then.
  const percent = steps.includes(picked) ? picked : (steps[0] ?? 0);
  const label = page_text("roll.toShare", { pct: percent });
  return (
    <>
      <label class="roll-share">
        <span>{page_text("roll.share")}</span>
        <select value={percent} onChange={(event) => set_picked(Number(event.currentTarget.value))}>
          {steps.map((step) => (
            <option key={step} value={step}>
              {step} %
            </option>
          ))}
        </select>
      </label>
      <WriteButton hook={hook} icon="rocket" primary label={label} action={rollout({ action: "percent", percent, track }, label, page_text("roll.done"))} />
    </>
  );
}

export function RolloutControl({ release, hook }: RolloutControlProps) {
  const data = useDataValue();
  const control = rollout_control(release);
  // The lanes draw from the live portfolio read, which a rollout write leaves out of date.
  const after = () => void data.refreshPortfolio(true, false, true);
  const rollout: Action = (args, title, done) => ({ method: "owner.play_rollout", args, title, done, after });
  const phased: Action = (args, title, done) => ({ method: "owner.ios_phased", args, title, done, after });
  switch (control.kind) {
    case "play":
      return <PlayRollout control={control} hook={hook} rollout={rollout} />;
    case "phased":
      return <PhasedRelease control={control} hook={hook} phased={phased} />;
    case "phasedOn": {
      const label = page_text("roll.phasedOn");
      return (
        <div class="roll-control" data-cta="rollout">
          <WriteButton
            hook={hook}
            icon="clock"
            label={label}
            hint={page_text("roll.phasedOnHint")}
            action={phased({ action: "on", version: control.version }, label, page_text("roll.phasedOnDone"))}
          />
        </div>
      );
    }
    default:
      return null;
  }
}

type Control<K extends RolloutControlState["kind"]> = Extract<RolloutControlState, { kind: K }>;

function PlayRollout({ control, hook, rollout }: { control: Control<"play">; hook: WriteHook; rollout: Action }) {
  const { track } = control;
  const everyone = page_text("roll.complete");
  return (
    <div class="roll-control" data-cta="rollout">
      <span class="roll-now">{page_text("roll.playNow", { pct: control.percent ?? 0 })}</span>
      {control.raiseTo.length > 0 && <RaiseControl key={track} track={track} steps={control.raiseTo} hook={hook} rollout={rollout} />}
      {control.halted ? (
        <WriteButton hook={hook} icon="play" label={page_text("roll.resume")} action={rollout({ action: "resume", track }, page_text("roll.resume"), page_text("roll.done"))} />
      ) : (
        <WriteButton
          hook={hook}
          icon="pause"
          danger
          label={page_text("roll.halt")}
          hint={page_text("roll.haltHint")}
          action={rollout({ action: "halt", track }, page_text("roll.halt"), page_text("roll.halted"))}
        />
      )}
      <WriteButton hook={hook} icon="users" label={everyone} hint={page_text("roll.completeHint")} action={rollout({ action: "complete", track }, everyone, page_text("roll.done"))} />
    </div>
  );
}

function PhasedRelease({ control, hook, phased }: { control: Control<"phased">; hook: WriteHook; phased: Action }) {
  const { version } = control;
  const everyone = page_text("roll.everyone");
  return (
    <div class="roll-control" data-cta="rollout">
      <span class="roll-now">{page_text("roll.iosNow", { day: control.day })}</span>
      {control.state === "ACTIVE" ? (
        <WriteButton
          hook={hook}
          icon="pause"
          label={page_text("roll.pause")}
          hint={page_text("roll.pauseHint")}
          action={phased({ action: "pause", version }, page_text("roll.pause"), page_text("roll.paused"))}
        />
      ) : (
        <WriteButton hook={hook} icon="play" label={page_text("roll.resume")} action={phased({ action: "resume", version }, page_text("roll.resume"), page_text("roll.done"))} />
      )}
      <WriteButton hook={hook} icon="users" label={everyone} hint={page_text("roll.everyoneHint")} action={phased({ action: "complete", version }, everyone, page_text("roll.done"))} />
    </div>
  );
}
