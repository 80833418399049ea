// The editor of the folder's store settings that are not listing texts. Each panel shows only for
// the stores the folder serves; every change waits in the "appinfo" area until it is saved.
import { useUnsavedEdits } from "../../../data/use_unsaved_edits";
import { useWrite } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import type { EditorProps } from "../editor_props";
import { SavePanel } from "../SavePanel";
import { AgeRatingPanel, AppleInfoPanel, ReviewPanel } from "./ApplePanels";
import { DeclarationsPanel, PlaySettingsPanel } from "./PlayPanels";
import { ApplyPanel, PromotionPanel } from "./StorePanels";

export function AppInfoEditor({ folder, data, after_save }: EditorProps) {
  const edits = useUnsavedEdits();
  const write = useWrite(folder);
  const apple = data.apple !== undefined;
  const play = data.play !== undefined;
  const files = [data.files.config, data.files.contact].filter((file): file is string => Boolean(file));
  const blocked = edits.count(folder, "appinfo") > 0 ? page_text("ed.saveFirst") : null;
  return (
    <div class="ed-editor">
      {apple && <AppleInfoPanel data={data} />}
      {apple && <AgeRatingPanel data={data} />}
      {apple && <ReviewPanel data={data} />}
      {play && <PlaySettingsPanel data={data} />}
      <DeclarationsPanel data={data} />
      {apple && <PromotionPanel data={data} folder={folder} write={write} />}
      <SavePanel folder={folder} area="appinfo" files={files} git={data.git} after_save={after_save} />
      <ApplyPanel data={data} folder={folder} write={write} blocked={blocked} />
    </div>
  );
}
