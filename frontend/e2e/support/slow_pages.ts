// A switch that runs every page of the page tests slower, the way a busy machine does: FQ_E2E_SLOW=6
// has Chromium run each page's main thread six times slower (CPU throttling). A test that reads the
// page before it has drawn what the test waits for then fails at once instead of now and then.
import type { BrowserContext, Page } from "playwright-core";

/** The slow-down asked for: 1 (none) unless FQ_E2E_SLOW holds a rate above 1. */
export function slow_rate(value = process.env["FQ_E2E_SLOW"]): number {
  if (value === undefined || value === "") return 1;
  const rate = Number(value);
  if (!Number.isFinite(rate) || rate < 1) throw new Error(`FQ_E2E_SLOW must be a slow-down rate of 1 or more, not "${value}"`);
  return rate;
}

async function slow_page(page: Page, rate: number): Promise<void> {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate });
}

/** Slows `page` and every page opened later in its context; nothing at all without the switch. */
export async function slow_pages(context: BrowserContext, page: Page): Promise<void> {
  const rate = slow_rate();
  if (rate === 1) return;
  context.on("page", (opened) => void slow_page(opened, rate).catch(() => {}));
  await slow_page(page, rate);
}
