// Studios and store accounts: where keys come in, get grouped, tested and imported from.
import { useDataValue } from "../../data/data_provider";
import type { ScreenProps } from "../../shell/screen_props";
import { page_text } from "../../texts/page_text";
import { EmptyState } from "../../ui/EmptyState";
import { Figure } from "../../ui/Figure";
import { Notice } from "../../ui/Notice";
import { PageHeader } from "../../ui/PageHeader";
import { ImportAppsButton, KeyTestButton } from "../../ui/ReadButtons";
import { AddPanels } from "./AddPanels";
import { account_counters, card_section, studio_cards, type AccountCounters } from "./studio_cards";
import { StudioCard } from "./StudioCard";
import { useOneAction } from "./use_one_action";

function Counters({ counters }: { counters: AccountCounters }) {
  return (
    <div class="pf-kpis acc-kpis">
      <div data-counter="studios">
        <Figure label={page_text("v2cfg.studios")} value={counters.studios} />
      </div>
      <div data-counter="accounts">
        <Figure
          label={page_text("v2cfg.accounts")}
          value={counters.accounts}
          sub={page_text("v2cfg.perStore", { play: counters.play, apple: counters.apple })}
        />
      </div>
      <div data-counter="working">
        {/* Keys the stores were read with but never tested count as neither: say so, and no green
            zero that reads as "none works". */}
        <Figure
          label={page_text("v2cfg.keysWork")}
          value={counters.working}
          {...(counters.working > 0 ? { tone: "ok" as const } : {})}
          {...(counters.untested > 0 ? { sub: page_text("v2cfg.keysUntested", { count: counters.untested }) } : {})}
        />
      </div>
      <div data-counter="failing">
        <Figure label={page_text("v2cfg.keysFailing")} value={counters.failing} {...(counters.failing > 0 ? { tone: "bad" as const } : {})} />
      </div>
    </div>
  );
}

export function AccountsScreen({ section }: ScreenProps) {
  const data = useDataValue();
  const action = useOneAction(data.reload);
  const { studios, accounts } = data;
  const cards = studio_cards(studios, accounts);
  return (
    <div class="acc-screen">
      <PageHeader
        icon="key"
        eyebrow={page_text("v2cfg.workspace")}
        title={page_text("nav.accounts")}
        subtitle={page_text("accounts.leadStudios")}
        actions={
          <>
            <KeyTestButton label={page_text("acct.testAll")} />
            <ImportAppsButton primary />
          </>
        }
      />
      {action.error && <Notice tone="bad" text={<span class="selectable">{action.error}</span>} />}
      {accounts.length > 0 && <Counters counters={account_counters(studios, accounts, data.accountHealth)} />}
      {accounts.length === 0 && studios.length === 0 && (
        <EmptyState kind="key" level={2} title={page_text("accounts.emptyTitle")} text={page_text("accounts.emptyTextStudios")} />
      )}
      {cards.map((card) => (
        <StudioCard key={card_section(card.studio)} card={card} studios={studios} marked={section === card_section(card.studio)} />
      ))}
      <AddPanels action={action} studios={studios} />
      <Notice tone="info" icon="shield" text={page_text("accounts.safetyStudios")} />
    </div>
  );
}
