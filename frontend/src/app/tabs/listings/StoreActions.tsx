// "Push to the stores": the uploads of this folder's graphics, and the local renders per language (a
// screenful of languages to pick one from; "All languages" renders every one of them).
import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import type { WriteHook } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { drawn_rows } from "../../../ui/MoreRows";
import type { IconName } from "../../../ui/icon_names";
import { WriteButton } from "../../write/WriteButton";

export interface StoreActionsProps {
  hook: WriteHook;
  android: boolean;
  ios: boolean;
  languages: readonly string[];
}

function Column({ title, children }: { title: string; children: ComponentChildren }) {
  return (
    <div class="ed-column">
      <h4>{title}</h4>
      <div class="ls-actions">{children}</div>
    </div>
  );
}

export function StoreActions({ hook, android, ios, languages }: StoreActionsProps) {
  const [lang, set_lang] = useState("");
  const lang_args = lang === "" ? {} : { lang };
  const upload = (method: string, label: string, icon: IconName) => (
    <WriteButton hook={hook} icon={icon} label={label} hint={page_text("act.slowHint")} action={{ method, args: {}, title: label, done: page_text("act.uploaded") }} />
  );
  const render = (method: string, label: string, icon: IconName, args: Record<string, unknown>, done = page_text("act.rendered")) => (
    <WriteButton hook={hook} icon={icon} label={label} hint={page_text("act.localHint")} action={{ method, args, title: label, done }} />
  );
  return (
    <Card title={page_text("act.storeTitle")} icon="upload" sub={page_text("act.storeSub")} foot={<p class="card-foot muted">{page_text("act.note")}</p>}>
      <div class="ed-columns">
        {android && <Column title="Google Play">{upload("play.images", page_text("act.playImages"), "image")}</Column>}
        {ios && (
          <Column title="App Store">
            {upload("apple.screenshots", page_text("act.appleShots"), "image")}
            {upload("apple.previews", page_text("act.applePreviews"), "play")}
          </Column>
        )}
        <Column title={page_text("act.render")}>
          <label class="ls-render-lang">
            <span>{page_text("act.renderLang")}</span>
            <select class="ed-input" value={lang} onChange={(event) => set_lang((event.currentTarget as HTMLSelectElement).value)}>
              <option value="">{page_text("act.allLangs")}</option>
              {drawn_rows(languages).map((code) => (
                <option key={code} value={code}>
                  {code}
                </option>
              ))}
            </select>
          </label>
          {render("shots.render", page_text("act.renderShots"), "image", lang_args)}
          {render("shots.video", page_text("act.renderVideo"), "play", lang_args)}
          {render("icons", page_text("act.icons"), "grid", {})}
          {render("shots.gallery", page_text("act.gallery"), "layers", lang_args, page_text("act.galleryDone"))}
        </Column>
      </div>
    </Card>
  );
}
