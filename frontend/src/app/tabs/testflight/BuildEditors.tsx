// The two editors a usable build offers: its What to Test text, and which internal groups get it.
import { useState } from "preact/hooks";
import type { WriteHook } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { WriteButton } from "../../write/WriteButton";
import { can_set_what_to_test, WHAT_TO_TEST_LIMIT, type BetaBuild, type BetaGroup } from "./testflight_rules";

interface EditorProps {
  build: BetaBuild;
  hook: WriteHook;
  onDone: () => void;
}

/** The build's number and, when known, its version: what every TestFlight write names. */
function build_args(build: BetaBuild): Record<string, unknown> {
  return { build: Number(build.build), ...(build.version ? { version: build.version } : {}) };
}

export function WhatToTestEditor({ build, hook, onDone }: EditorProps) {
  const [text, set_text] = useState("");
  const field = `tf-what-${build.build}`;
  const write = (args: Record<string, unknown>) => ({
    method: "apple.testflight_what_to_test",
    args: { ...build_args(build), ...args },
    title: page_text("tf.what"),
    done: page_text("tf.whatSaved"),
    after: onDone,
  });
  return (
    <div class="tf-editor">
      <h3 id={`${field}-title`}>{page_text("tf.whatToTest", { build: String(build.build) })}</h3>
      <textarea
        id={field}
        rows={3}
        maxLength={WHAT_TO_TEST_LIMIT}
        aria-labelledby={`${field}-title`}
        placeholder={page_text("tf.whatPlaceholder")}
        value={text}
        onInput={(event) => set_text(event.currentTarget.value)}
      />
      <div class="tf-editor-actions">
        <WriteButton
          action={write({ text: text.trim() })}
          hook={hook}
          icon="check"
          label={page_text("tf.whatSave")}
          primary
          disabled={!can_set_what_to_test(text)}
        />
        <WriteButton action={write({})} hook={hook} icon="text" label={page_text("tf.whatFromFile")} hint={page_text("tf.whatFromFileHint")} />
      </div>
    </div>
  );
}

export function InternalGroupsEditor({ build, hook, onDone, groups }: EditorProps & { groups: readonly BetaGroup[] }) {
  const internal = groups.filter((group) => group.internal);
  const [ticked, set_ticked] = useState<ReadonlySet<string>>(() => new Set(internal.map((group) => group.name)));
  const toggle = (name: string) =>
    set_ticked((previous) => {
      const next = new Set(previous);
      if (!next.delete(name)) next.add(name);
      return next;
    });
  const chosen = internal.filter((group) => ticked.has(group.name)).map((group) => group.name);
  return (
    <div class="tf-editor">
      <h3>{page_text("tf.toInternal", { build: String(build.build) })}</h3>
      {internal.length === 0 ? (
        <p class="muted">{page_text("tf.noInternal")}</p>
      ) : (
        <>
          <div class="tf-checks">
            {internal.map((group) => (
              <label key={group.id} class="tf-check">
                <input type="checkbox" checked={ticked.has(group.name)} onChange={() => toggle(group.name)} />
                {group.name} <span class="muted">{group.testers}</span>
              </label>
            ))}
          </div>
          <div class="tf-editor-actions">
            <WriteButton
              action={{
                method: "apple.testflight_distribute",
                args: { ...build_args(build), groups: chosen.join(",") },
                title: page_text("tf.distribute"),
                done: page_text("tf.distributed"),
                after: onDone,
              }}
              hook={hook}
              icon="send"
              label={page_text("tf.distribute")}
              primary
              disabled={chosen.length === 0}
            />
          </div>
        </>
      )}
      <p class="muted">{page_text("tf.externalNote")}</p>
    </div>
  );
}
