// "Apply to the stores": each store gets the listing files as saved; while edits are pending the
// pushes wait, since the store would get the files and not what the screen shows.
import { useState } from "preact/hooks";
import type { WriteHook } from "../../../data/write_hook";
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { StorePushPanel } from "../StorePushPanel";
import { is_version_text } from "./listing_fields";

export interface ListingApplyPanelProps {
  folder: string;
  write: WriteHook;
  play: boolean;
  apple: boolean;
  blocked: string | null;
  initial_version: string;
}

export function ListingApplyPanel({ folder, write, play, apple, blocked, initial_version }: ListingApplyPanelProps) {
  // Untouched, the box follows the live status, which may arrive after the editor.
  const [typed, set_typed] = useState<string | null>(null);
  const version_box = typed ?? initial_version;
  const version = version_box.trim();
  return (
    <Card title={page_text("ed.applyTitle")} sub={page_text("ed.applySub")} foot={<p class="card-foot muted">{page_text("ed.applyNote")}</p>}>
      <div class="ed-columns">
        {play && (
          <div class="ed-column">
            <h4>Google Play</h4>
            <StorePushPanel
              folder={folder}
              write={write}
              method="play.listing"
              label={page_text("ed.applyPlay")}
              icon="upload"
              done={page_text("act.playListingDone")}
              blocked={blocked}
            />
          </div>
        )}
        {apple && (
          <div class="ed-column">
            <h4>App Store</h4>
            <div class="ed-field ls-version">
              <label for="ls-apple-version">{page_text("act.version")}</label>
              <input
                id="ls-apple-version"
                class="ed-input mono"
                value={version_box}
                placeholder="2.4.0"
                spellcheck={false}
                onInput={(event) => set_typed((event.currentTarget as HTMLInputElement).value)}
              />
            </div>
            <StorePushPanel
              folder={folder}
              write={write}
              method="apple.listing"
              args={{ version }}
              label={page_text("ed.applyApple", { version: version || "…" })}
              icon="upload"
              done={page_text("act.appleListingDone")}
              disabled={!is_version_text(version)}
              blocked={blocked}
            />
          </div>
        )}
      </div>
    </Card>
  );
}
