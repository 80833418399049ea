// Apps whose stores were never read are filed as not read in the side bar: never under "Live",
// never under "Not on a store yet", whatever made the read fail or not happen.
import { expect, it } from "vitest";
import { open_main_page } from "./support/app_tab_page";
import { use_page_suite } from "./support/page_suite";
import type { Outcome } from "./support/scripted_host";

const suite = use_page_suite();

const side_groups = (page: import("playwright-core").Page) =>
  page.locator(".side-group").evaluateAll((sections) =>
    sections.map((section) => ({
      group: section.getAttribute("data-group"),
      name: section.querySelector(".side-group-name")?.textContent,
      apps: [...section.querySelectorAll(".side-app-name")].map((name) => name.textContent).sort(),
    })),
  );

it.each<{ name: string; portfolio: Outcome | null }>([
  { name: "the portfolio read failed", portfolio: { error: { code: -32000, message: "the portfolio could not be read" } } },
  { name: "the portfolio read never ended", portfolio: { held: true } },
])("every app is filed under Not read yet when $name and nothing was read before", async ({ portfolio }) => {
  const page = await open_main_page(suite, { saved_reads: false, answers: { ...(portfolio ? { portfolio_status: portfolio } : {}) } });
  // A missing folder is known without a read and keeps its group.
  const known = new Set(suite.fixture.projects.filter((project) => project.missing).map((project) => project.name));
  const unread = [...new Set(suite.fixture.apps.map(({ app }) => app.name))].filter((name) => !known.has(name)).sort();
  await expect.poll(async () => (await side_groups(page)).find((group) => group.group === "unread")?.apps ?? []).toEqual(expect.arrayContaining(unread));
  const groups = await side_groups(page);
  expect(groups.map((group) => group.group)).not.toContain("live");
  expect(groups.map((group) => group.group)).not.toContain("draft");
  expect(groups.find((group) => group.group === "unread")?.name).toBe("Not read yet");
});
