// "Screenshot captions": per language and scene the four caption fields of the captions file.
import { useState } from "preact/hooks";
import { display_cut } from "../../../lib/display_cut";
import { kept_choice } from "../../../lib/kept_choice";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { TabStrip } from "../../../ui/TabStrip";
import { useFieldEdit } from "../edit_scope";
import type { EditableProject } from "../editable_project";
import { shown_value } from "../field_rules";
import { TextField } from "../fields/TextField";
import { CAPTION_FIELDS, caption_languages, caption_op, order_op, saved_caption, saved_scenes, shown_scenes, type CaptionField } from "./shot_scenes";

const PANEL_ID = "shots-captions";

function caption_label(caption: CaptionField): string {
  if (caption.field === "eyebrow") return page_text("ed.eyebrow");
  if (caption.field === "sub") return page_text("ed.subline");
  return page_text("ed.titleLine", { n: (caption.line ?? 0) + 1 });
}

export function CaptionsPanel({ data }: { data: EditableProject }) {
  const copy = data.shotsCopy;
  const saved = saved_scenes(data.config);
  const order = useFieldEdit(order_op(saved), saved);
  const langs = [...new Set([...data.languages.map((language) => language.id), ...caption_languages(copy)])];
  const [picked, set_picked] = useState<string | null>(null);
  if (copy === undefined || langs.length === 0) return null;
  const lang = kept_choice(picked, langs) as string;
  const scenes = shown_scenes(saved, shown_value(order.pending, saved));
  return (
    <Card title={page_text("ed.captionsTitle")} sub={page_text("ed.captionsSub", { file: data.files.shotsCopy ?? "" })}>
      <TabStrip
        items={langs.map((id) => ({ id: `cap-${id}`, label: id }))}
        selected={`cap-${lang}`}
        onChange={(id) => set_picked(id.slice("cap-".length))}
        label={page_text("ed.captionsTitle")}
        panel={PANEL_ID}
      />
      <div id={PANEL_ID} role="tabpanel" aria-labelledby={`tab-cap-${lang}`}>
        {scenes.map((scene) => (
          <fieldset key={scene.id} class="shots-captions-scene">
            <legend>{display_cut(scene.id)}</legend>
            <div class="shots-captions">
              {CAPTION_FIELDS.map((caption) => (
                <TextField
                  key={`${caption.field}:${caption.line ?? ""}`}
                  label={caption_label(caption)}
                  limit={caption.limit}
                  to_op={(text) => caption_op(lang, scene.id, caption, text)}
                  saved={saved_caption(copy, lang, scene.id, caption)}
                />
              ))}
            </div>
          </fieldset>
        ))}
      </div>
    </Card>
  );
}
