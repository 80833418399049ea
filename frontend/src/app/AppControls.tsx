// How the app came together and where it belongs: its pairing, its studio, a hand-made pair with
// another one-store app, and the app's menu for everything else.
import { useDataValue } from "../data/data_provider";
import { pairing_text, type AppRecord } from "../lib/app_record";
import { pair_apps, set_app_studio } from "../lib/override_edits";
import { pairing_candidates } from "../lib/pairing_candidates";
import { app_menu } from "../menus/app_menu";
import { useShowIgnored } from "../menus/show_ignored";
import { useMenuButton } from "../menus/use_context_menu";
import { PORTFOLIO_ROUTE } from "../shell/route";
import { useNav } from "../shell/nav_context";
import { page_text } from "../texts/page_text";
import { Chip } from "../ui/Chip";
import { Icon } from "../ui/Icon";

const MAX_CANDIDATES = 30;

function candidate_label(candidate: AppRecord): string {
  const id = (candidate.ios ?? candidate.android)?.app.bundleId;
  return id ? `${candidate.name} · ${id}` : candidate.name;
}

function PairWith({ app }: { app: AppRecord }) {
  const data = useDataValue();
  const nav = useNav();
  const candidates = pairing_candidates(app, data.apps).slice(0, MAX_CANDIDATES);
  if (candidates.length === 0) return null;
  const pair = (key: string) => {
    const candidate = candidates.find((entry) => entry.key === key);
    const ios = app.ios?.key ?? candidate?.ios?.key;
    const android = app.android?.key ?? candidate?.android?.key;
    if (!ios || !android) return;
    void data.updateOverrides((overrides) => pair_apps(overrides, ios, android));
    // The pair is a new app with a key of its own: this screen's app is gone.
    nav.go(PORTFOLIO_ROUTE);
  };
  return (
    <label class="app-control">
      {page_text("app.pairWith")}
      <select value="" onChange={(event) => pair(event.currentTarget.value)}>
        <option value="">{page_text("app.pick")}</option>
        {candidates.map((candidate) => (
          <option key={candidate.key} value={candidate.key}>
            {candidate_label(candidate)}
          </option>
        ))}
      </select>
    </label>
  );
}

export function AppControls({ app }: { app: AppRecord }) {
  const data = useDataValue();
  const nav = useNav();
  const menu_button = useMenuButton();
  const [showIgnored, setShowIgnored] = useShowIgnored();
  const ignored = app.ignored || app.ignoredStores.length > 0;
  const choose_studio = (studio: string) =>
    void data.updateOverrides((overrides) => set_app_studio(overrides, app, studio === "" ? null : studio));
  return (
    <div class="app-controls">
      <span class="app-pairing">
        <Icon name="link" size={14} />
        {pairing_text(app.pairing)}
      </span>
      <label class="app-control">
        {page_text("studio.studio")}
        <select value={app.studio ?? ""} title={page_text("app.moveStudio")} onChange={(event) => choose_studio(event.currentTarget.value)}>
          <option value="">{page_text("studio.none")}</option>
          {data.studios.map((studio) => (
            <option key={studio.id} value={studio.id}>
              {studio.name}
            </option>
          ))}
        </select>
      </label>
      <PairWith app={app} />
      <span class="app-controls-end">
        {ignored && <Chip tone="warn" icon="eyeOff" text={page_text("nav.ignored")} />}
        <button
          type="button"
          class="btn btn-ghost"
          {...menu_button(() => app_menu(app, data, nav, { showIgnored, setShowIgnored }), `app-more:${app.key}`)}
        >
          <Icon name="more" />
          {page_text("cm.more")}
        </button>
      </span>
    </div>
  );
}
