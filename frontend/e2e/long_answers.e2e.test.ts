// Answers longer than any screenful: every review the tool sent is counted, listed and found by a
// search, at the lengths around the point where a list of 20,000 was once cut to its first 10,000
// without a word.
import { expect, it } from "vitest";
import { app_id, open_app_tab } from "./support/app_tab_page";
import { calls_settled } from "./support/browser";
import { use_page_suite } from "./support/page_suite";
import { slow_rate } from "./support/slow_pages";
import { turned } from "./support/turned_answers";

const suite = use_page_suite();
// Reading and sorting tens of thousands of reviews is slow on a busy machine.
const READ_WITHIN_MS = 60_000 * slow_rate();

/** The fixture's reviews repeated to `length`, each titled with its own number. */
const numbered_reviews = (length: number) => (data: unknown) => {
  const reviews = data as Record<string, unknown>[];
  return Array.from({ length }, (_, n) => ({ ...reviews[n % reviews.length], id: `review-${n}`, title: `Review #${n}.` }));
};

const figure = (text: string) => Number(text.replace(/[^0-9]/g, ""));

it.each([9_999, 10_000, 10_001, 20_000])("the reviews tab over %i reviews counts, lists and finds each of them", async (length) => {
  const target = app_id(suite.fixture, "star-run", "folder");
  const page = await open_app_tab(suite, { appId: target, tab: "reviews", edit_host: turned(target, (method) => method === "reviews.list", numbered_reviews(length)) });
  const shown = page.locator(".rv-shown");
  await expect.poll(async () => figure(await shown.innerText()), { timeout: READ_WITHIN_MS }).toBe(length);
  const counted = await page.locator(".rv-average > .muted").innerText();
  expect(figure(counted)).toBe(length);

  const last = `Review #${length - 1}.`;
  await page.fill(".rv-search input", last);
  await expect.poll(async () => figure(await shown.innerText()), { timeout: READ_WITHIN_MS }).toBe(1);
  expect(await page.locator(".rv-card").innerText()).toContain(last);
  await calls_settled(suite.session!);
  expect(await page.locator(".app-tabpanel .read-left-out, .crash-msg").count()).toBe(0);
});
