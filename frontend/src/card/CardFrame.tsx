import { useEffect, useState } from "preact/hooks";
import type { CardHost } from "../card-api/card_host";
import type { CardSnapshot } from "../card-api/card_snapshot";
import { LogoMark } from "../design/LogoMark";
import { Icon } from "../ui/Icon";

/** The card's surface: its header now; the snapshot's lists come with the card view. */
export function CardFrame({ host }: { host: CardHost }) {
  const [snapshot, set_snapshot] = useState<CardSnapshot | null>(null);
  useEffect(() => {
    void host.get().then((first) => first && set_snapshot(first));
    return host.onSnapshot(set_snapshot);
  }, [host]);

  return (
    <div class="tc" tabIndex={-1}>
      <header class="tc-head">
        <LogoMark size={20} />
        <strong>ferroquill</strong>
        {snapshot?.build && <span class="small muted">{snapshot.build.version}</span>}
        <button
          type="button"
          class="btn btn-ghost btn-icon"
          title="Open ferroquill"
          aria-label="Open ferroquill"
          onClick={() => host.action("open")}
        >
          <Icon name="appWindow" />
        </button>
      </header>
    </div>
  );
}
