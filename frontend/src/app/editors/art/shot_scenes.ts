// The screenshot scenes of an app folder's config and their captions: the order the stores show
// them in, the frame file each points at, and the caption fields with their store limits.
import type { EditOp } from "../../../data/unsaved_edits";
import { config_value } from "../field_rules";

export interface Scene {
  id: string;
  frames?: { src?: string }[];
  [member: string]: unknown;
}

export const SCENES_PATH = "shots.scenes";
const DEFAULT_FRAMES = "store/shots/frames";

export function saved_scenes(config: Record<string, unknown>): Scene[] {
  const scenes = config_value(config, SCENES_PATH);
  if (!Array.isArray(scenes)) return [];
  return scenes.filter((scene): scene is Scene => typeof scene === "object" && scene !== null && typeof (scene as Scene).id === "string");
}

/** The scenes in the pending order when one waits, else in the saved order. */
export function shown_scenes(saved: readonly Scene[], pending: unknown): Scene[] {
  return Array.isArray(pending) ? (pending as Scene[]) : [...saved];
}

/** The list with one scene swapped with its neighbour; the same list when there is none. */
export function move_scene(scenes: readonly Scene[], index: number, step: -1 | 1): Scene[] {
  const other = index + step;
  const moved = [...scenes];
  if (index < 0 || index >= scenes.length || other < 0 || other >= scenes.length) return moved;
  [moved[index], moved[other]] = [moved[other] as Scene, moved[index] as Scene];
  return moved;
}

/** The order is one edit of the whole list: a list equal to the saved one drops it again. */
export function order_op(scenes: readonly Scene[]): EditOp {
  return { kind: "config", path: SCENES_PATH, value: scenes };
}

export function first_frame(scene: Scene): string | null {
  const src = scene.frames?.[0]?.src;
  return typeof src === "string" ? src : null;
}

export function frame_path(scene_id: string): string {
  return `${SCENES_PATH}[id=${scene_id}].frames[0].src`;
}

export function frames_folder(config: Record<string, unknown>): string {
  const folder = config_value(config, "shots.frames");
  if (typeof folder !== "string" || folder.replace(/\/+$/, "") === "") return DEFAULT_FRAMES;
  return folder.replace(/\/+$/, "");
}

/** Where a replaced frame image goes for one language. */
export function frame_file(config: Record<string, unknown>, lang: string, src: string): string {
  return `${frames_folder(config)}/${lang}/phone/${src}`;
}

export function file_name(path: string): string {
  return path.slice(path.lastIndexOf("/") + 1);
}

export interface CaptionField {
  field: "eyebrow" | "title" | "sub";
  line?: 0 | 1;
  limit: number;
}

export const CAPTION_FIELDS: readonly CaptionField[] = [
  { field: "eyebrow", limit: 40 },
  { field: "title", line: 0, limit: 30 },
  { field: "title", line: 1, limit: 30 },
  { field: "sub", limit: 90 },
];

export function caption_op(lang: string, scene: string, caption: CaptionField, text: string): EditOp {
  return {
    kind: "shotsCopy",
    lang,
    scene,
    field: caption.field,
    ...(caption.line === undefined ? {} : { line: caption.line }),
    value: text,
  };
}

/** The caption as the captions file holds it: a title is a list of lines. */
export function saved_caption(copy: Record<string, unknown> | undefined, lang: string, scene: string, caption: CaptionField): string {
  const entry = (copy?.[lang] as Record<string, unknown> | undefined)?.[scene] as Record<string, unknown> | undefined;
  const value = entry?.[caption.field];
  const text = caption.line === undefined ? value : Array.isArray(value) ? value[caption.line] : undefined;
  return typeof text === "string" ? text : "";
}

export function caption_languages(copy: Record<string, unknown> | undefined): string[] {
  return Object.keys(copy ?? {});
}
