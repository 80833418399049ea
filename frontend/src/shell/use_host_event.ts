import { useEffect, useRef } from "preact/hooks";
import { listen_host_event, type HostEventName, type HostEvents } from "../host/host_events";

/**
 * Follows a host event while the component is mounted, always with the latest handler. An unmount
 * that comes before the host confirmed the subscription ends it once the confirmation arrives.
 */
export function useHostEvent<E extends HostEventName>(event: E, handler: (payload: HostEvents[E]) => void): void {
  const latest = useRef(handler);
  latest.current = handler;
  useEffect(() => {
    const subscribed = listen_host_event(event, (payload) => latest.current(payload)).catch(() => null);
    return () => {
      void subscribed.then((stop) => stop?.().catch(() => {}));
    };
  }, [event]);
}
