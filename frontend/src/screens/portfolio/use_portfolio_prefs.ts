// The screen's arrangement, read once from browser storage and written back on every change.
import { useCallback, useState } from "preact/hooks";
import { load_portfolio_prefs, save_portfolio_prefs, type PortfolioPrefs } from "./portfolio_prefs";

function page_storage(): Storage | null {
  try {
    return localStorage;
  } catch {
    return null;
  }
}

export function usePortfolioPrefs(): [PortfolioPrefs, (change: Partial<PortfolioPrefs>) => void] {
  const [prefs, set_prefs] = useState(() => load_portfolio_prefs(page_storage()));
  const change = useCallback((patch: Partial<PortfolioPrefs>) => {
    set_prefs((current) => ({ ...current, ...patch }));
    save_portfolio_prefs(page_storage(), patch);
  }, []);
  return [prefs, change];
}
