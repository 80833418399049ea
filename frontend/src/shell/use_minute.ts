import { useEffect, useState } from "preact/hooks";

const MINUTE_MS = 60_000;

/** The time now, renewed every minute, for texts like "read 5 minutes ago" that age while shown. */
export function useMinute(): number {
  const [now, set_now] = useState(() => Date.now());
  useEffect(() => {
    const timer = setInterval(() => set_now(Date.now()), MINUTE_MS);
    return () => clearInterval(timer);
  }, []);
  return now;
}
