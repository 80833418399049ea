// The editor of the tab "art": the screenshot scenes' order and frames and their captions, saved
// to the config and captions files, then rendered and uploaded as separate store pushes.
import { useUnsavedEdits } from "../../../data/use_unsaved_edits";
import { useWrite, type WriteHook } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import type { EditorProps } from "../editor_props";
import type { EditableProject } from "../editable_project";
import { SavePanel } from "../SavePanel";
import { StorePushPanel } from "../StorePushPanel";
import { CaptionsPanel } from "./CaptionsPanel";
import { ScenesPanel } from "./ScenesPanel";

function ApplyPanel({ data, folder, write, blocked }: { data: EditableProject; folder: string; write: WriteHook; blocked: string | null }) {
  const push = { folder, write, blocked, icon: "upload" as const };
  const uploaded = page_text("act.uploaded");
  return (
    <Card title={page_text("ed.applyTitle")} sub={page_text("ed.applyArtSub")}>
      <div class="ed-columns">
        <div class="ed-column">
          <h4>{page_text("act.render")}</h4>
          <StorePushPanel {...push} icon="image" method="shots.render" label={page_text("act.renderShots")} done={page_text("act.rendered")} />
        </div>
        {data.play !== undefined && (
          <div class="ed-column">
            <h4>Google Play</h4>
            <StorePushPanel {...push} method="play.images" label={page_text("act.playImages")} done={uploaded} />
          </div>
        )}
        {data.apple !== undefined && (
          <div class="ed-column">
            <h4>App Store</h4>
            <StorePushPanel {...push} method="apple.screenshots" label={page_text("act.appleShots")} done={uploaded} />
            <StorePushPanel {...push} method="apple.previews" label={page_text("act.applePreviews")} done={uploaded} />
          </div>
        )}
      </div>
    </Card>
  );
}

export function ArtEditor({ folder, data, after_save }: EditorProps) {
  const edits = useUnsavedEdits();
  const write = useWrite(folder);
  const captions = data.shotsCopy !== undefined ? data.files.shotsCopy : undefined;
  const files = [data.files.config, captions].filter((file): file is string => Boolean(file));
  const blocked = edits.count(folder, "art") > 0 ? page_text("ed.saveFirst") : null;
  return (
    <div class="ed-editor">
      <ScenesPanel folder={folder} data={data} write={write} />
      <CaptionsPanel data={data} />
      <SavePanel folder={folder} area="art" files={files} git={data.git} after_save={after_save} />
      <ApplyPanel data={data} folder={folder} write={write} blocked={blocked} />
    </div>
  );
}
