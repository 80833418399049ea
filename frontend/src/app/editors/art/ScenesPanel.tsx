// "Screenshot order and frames": the scenes in the order the stores show them, each pointing at a
// frame file, with a way to move them and to replace a frame image with a picked file.
import { useState } from "preact/hooks";
import { useData } from "../../../data/data_context";
import type { WriteHook } from "../../../data/write_hook";
import { display_cut } from "../../../lib/display_cut";
import { kept_choice } from "../../../lib/kept_choice";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { EmptyState } from "../../../ui/EmptyState";
import { Icon } from "../../../ui/Icon";
import { replace_with_file } from "../../tabs/art/art_actions";
import { useFieldEdit } from "../edit_scope";
import type { EditableProject } from "../editable_project";
import { shown_value, text_config_op } from "../field_rules";
import { TextField } from "../fields/TextField";
import { file_name, first_frame, frame_file, frame_path, move_scene, order_op, saved_scenes, shown_scenes, type Scene } from "./shot_scenes";

export interface ScenesPanelProps {
  folder: string;
  data: EditableProject;
  write: WriteHook;
}

function FramesOf({ langs, lang, onPick }: { langs: readonly string[]; lang: string; onPick: (lang: string) => void }) {
  if (langs.length < 2) return null;
  return (
    <label class="shots-frames-of">
      {page_text("ed.frameLang")}{" "}
      <select class="select" value={lang} onChange={(event) => onPick((event.currentTarget as HTMLSelectElement).value)}>
        {langs.map((id) => (
          <option key={id} value={id}>
            {id}
          </option>
        ))}
      </select>
    </label>
  );
}

export function ScenesPanel({ folder, data, write }: ScenesPanelProps) {
  const services = useData();
  const saved = saved_scenes(data.config);
  const order = useFieldEdit(order_op(saved), saved);
  const langs = data.languages.map((language) => language.id);
  const [lang, set_lang] = useState<string | null>(null);
  const frames_lang = kept_choice(lang, langs) ?? "en";

  if (saved.length === 0) {
    return (
      <Card title={page_text("ed.artTitle")}>
        <EmptyState kind="text" title={page_text("ed.artEmpty")} text={page_text("ed.artEmptyText")} compact />
      </Card>
    );
  }
  const scenes = shown_scenes(saved, shown_value(order.pending, saved));
  const move = (index: number, step: -1 | 1) => order.set(order_op(move_scene(scenes, index, step)));
  const saved_frame = (id: string) => first_frame(saved.find((scene) => scene.id === id) ?? ({ id } as Scene));

  return (
    <Card title={page_text("ed.artTitle")} sub={page_text("ed.artSub")} actions={<FramesOf langs={langs} lang={frames_lang} onPick={set_lang} />}>
      <ol class="ds-stack-list shots-list">
        {scenes.map((scene, index) => {
          const frame = saved_frame(scene.id);
          const target = frame === null ? null : frame_file(data.config, frames_lang, frame);
          return (
            <li key={scene.id} class="shots-row" data-scene={scene.id}>
              <span class="muted">{index + 1}</span>
              <strong>{display_cut(scene.id)}</strong>
              <TextField label={page_text("ed.frame")} mono to_op={(text) => text_config_op(frame_path(scene.id), text)} saved={frame ?? ""} />
              <div class="shots-actions">
                {target !== null && (
                  <button
                    type="button"
                    class="btn btn-sm"
                    title={target}
                    disabled={write.busy !== null}
                    onClick={() => void replace_with_file(folder, target, file_name(target), write, services.toast.bind(services))}
                  >
                    <Icon name="upload" />
                    {page_text("art.replace")}
                  </button>
                )}
                <button type="button" class="btn btn-sm" disabled={index === 0} aria-label={page_text("ed.moveUp", { id: scene.id })} onClick={() => move(index, -1)}>
                  {page_text("ed.up")}
                </button>
                <button type="button" class="btn btn-sm" disabled={index === scenes.length - 1} aria-label={page_text("ed.moveDown", { id: scene.id })} onClick={() => move(index, 1)}>
                  {page_text("ed.down")}
                </button>
              </div>
            </li>
          );
        })}
      </ol>
    </Card>
  );
}
