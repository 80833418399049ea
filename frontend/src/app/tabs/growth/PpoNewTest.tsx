// A new product page test from the config's screenshot variants, and the upload of a variant's
// screenshots into the test that can still be edited.
import { useState } from "preact/hooks";
import type { WriteHook } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { page_text } from "../../../texts/page_text";
import { Notice } from "../../../ui/Notice";
import { WriteButton } from "../../write/WriteButton";
import type { PpoTest } from "./growth_data";
import { create_args, DEFAULT_TRAFFIC, toggle_variant } from "./ppo_rules";

function NewTest({ variants, hook }: { variants: readonly string[]; hook: WriteHook }) {
  // The first variant stands chosen until the user picks.
  const [picked, set_picked] = useState<string[] | null>(null);
  const [traffic, set_traffic] = useState(String(DEFAULT_TRAFFIC));
  const chosen = picked ?? variants.slice(0, 1);
  return (
    <fieldset class="gr-new">
      <legend>{page_text("gr.create")}</legend>
      <div class="gr-variants">
        {variants.map((id) => (
          <label key={id} class="gr-variant">
            <input type="checkbox" checked={chosen.includes(id)} onChange={() => set_picked(toggle_variant(chosen, id))} />
            {page_text("gr.variant", { id })}
          </label>
        ))}
      </div>
      <label class="gr-traffic">
        {page_text("gr.traffic")}
        <input type="number" min={1} max={100} step={1} value={traffic} onInput={(event) => set_traffic((event.currentTarget as HTMLInputElement).value)} />
        <span aria-hidden="true">%</span>
      </label>
      <WriteButton
        action={{ method: "apple.ppo_create", args: create_args(chosen, traffic), title: page_text("gr.createTitle"), done: page_text("gr.created") }}
        hook={hook}
        icon="plus"
        label={page_text("gr.createBtn")}
        disabled={chosen.length === 0}
        primary
      />
    </fieldset>
  );
}

function Upload({ variants, editable, hook }: { variants: readonly string[]; editable: PpoTest | null; hook: WriteHook }) {
  const [variant, set_variant] = useState(variants[0] ?? "");
  const shown = variants.includes(variant) ? variant : (variants[0] ?? "");
  const args: Record<string, string> = { variant: shown };
  if (editable) args["experiment"] = editable.name;
  return (
    <fieldset class="gr-upload">
      <legend>{page_text("gr.upload")}</legend>
      <select aria-label={page_text("gr.upload")} value={shown} onChange={(event) => set_variant((event.currentTarget as HTMLSelectElement).value)}>
        {variants.map((id) => (
          <option key={id} value={id}>
            {page_text("gr.variant", { id })}
          </option>
        ))}
      </select>
      <WriteButton
        action={{ method: "apple.ppo_upload", args, title: page_text("gr.uploadTitle", { id: shown }), done: page_text("act.uploaded") }}
        hook={hook}
        icon="upload"
        label={page_text("gr.uploadBtn")}
        disabled={editable === null}
        hint={page_text(editable ? "act.slowHint" : "gr.uploadNoTest")}
      />
      <p class="muted small">{editable ? page_text("gr.uploadInto", { name: display_cut(editable.name) }) : page_text("gr.uploadNoTest")}</p>
    </fieldset>
  );
}

export function PpoNewTest({ variants, editable, hook }: { variants: readonly string[]; editable: PpoTest | null; hook: WriteHook }) {
  if (variants.length === 0) return <Notice text={page_text("gr.ppoNoVariants")} />;
  return (
    <div class="gr-ppo-forms">
      <NewTest variants={variants} hook={hook} />
      <Upload variants={variants} editable={editable} hook={hook} />
    </div>
  );
}
