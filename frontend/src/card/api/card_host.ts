// The card's command module, shared by the card page and the main page that feeds it.
import { invoke_command, listen_event } from "../../host/page_host";
import type { CardSnapshot } from "./card_snapshot";

export interface CardHost {
  push(snapshot: CardSnapshot): Promise<void>;
  onRequest(handler: () => void): () => void;
  get(): Promise<CardSnapshot | null>;
  onSnapshot(handler: (snapshot: CardSnapshot) => void): () => void;
  onShown(handler: () => void): () => void;
  action(action: string, arg?: string | null): void;
}

/**
 * Subscribes and hands back an unsubscribe function at once; a release that comes before the
 * subscription is confirmed waits for it. Failures either way leave the page without the event.
 */
function subscribe<T>(event: string, handler: (payload: T) => void): () => void {
  const pending = listen_event<T>(event, handler).catch(() => null);
  return () => {
    void pending.then((unlisten) => unlisten?.()).catch(() => undefined);
  };
}

export const card_host: CardHost = {
  push: async (snapshot) => {
    await invoke_command("card_snapshot", { snapshot });
  },
  onRequest: (handler) => subscribe("card-request", () => handler()),
  get: async () => {
    try {
      return (await invoke_command<CardSnapshot | null>("card_get")) ?? null;
    } catch {
      return null;
    }
  },
  onSnapshot: (handler) => subscribe<CardSnapshot>("card-snapshot", handler),
  onShown: (handler) => subscribe("card-shown", () => handler()),
  action: (action, arg = null) => {
    invoke_command("card_action", { action, arg }).catch(() => undefined);
  },
};
