// While reads run the top bar says so, in the words of the side bar's read line, and tells when
// the stores were read only once they are over.
import { expect, it } from "vitest";
import { open_main_page } from "./support/app_tab_page";
import { use_page_suite } from "./support/page_suite";

const suite = use_page_suite();

it("says Reading… while a read runs, then when the stores were read", async () => {
  const page = await open_main_page(suite, { answers: { portfolio_status: { held: true } } });
  await expect.poll(() => page.locator(".reader-line").innerText()).toMatch(/^Reading 0 of \d+/);
  expect(await page.locator(".top-stamp").innerText()).toBe("Reading…");
  await suite.session!.settle("portfolio_status", { error: { code: -32000, message: "stopped" } });
  await expect.poll(() => page.locator(".top-stamp").innerText()).toBe("Stores read 1 hr. ago");
});
