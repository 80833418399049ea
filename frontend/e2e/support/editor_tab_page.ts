// A tab of the app screen with its store-field editor, over the common fixture: every app folder's
// "project.editable" answered as the stand-in tool reads it, and one plan for every "project.edit"
// dry run and confirmed save.
import type { Page } from "playwright-core";
import { app_id, open_app_tab } from "./app_tab_page";
import type { PageSession } from "./browser";
import { folder_editable } from "./folder_editable";
import type { PageSuite } from "./page_suite";
import type { JsonObject } from "./sample_store";
import { command_line, succeeded } from "./tool_runs";

export interface EditorTab {
  page: Page;
  folder: string;
}

export async function open_editor_tab(suite: PageSuite, options: { slug: string; tab: string; plan: JsonObject; theme?: "light" | "dark" }): Promise<EditorTab> {
  const { fixture } = suite;
  const folder = app_id(fixture, options.slug, "folder");
  const folders = fixture.apps.filter((entry) => entry.portfolio.kind === "folder").map((entry) => entry.target);
  const plan = succeeded(fixture.now, { command: `${command_line("project.edit")} --dry-run`, lines: ["[local] plan"] }, options.plan);
  const saved = succeeded(fixture.now, { command: command_line("project.edit"), lines: ["[local] saved"] }, options.plan);
  const page = await open_app_tab(suite, {
    appId: folder,
    tab: options.tab,
    ...(options.theme ? { theme: options.theme } : {}),
    calls: [
      ...folders.map((target) => ({ match: [target, "project.editable"], outcome: { value: folder_editable(fixture, target) } })),
      { match: [folder, "project.edit"], outcome: { value: plan } },
    ],
    answers: { write_with_confirm: { value: { confirmed: true, stage: "done", dryRun: plan, result: saved } } },
  });
  return { page, folder };
}

/** The arguments of the page's calls of a tool method and of its confirmed writes. */
export async function tool_calls(session: PageSession, method: string): Promise<{ dry: unknown[]; written: unknown[] }> {
  const calls = await session.calls();
  const of = (name: string) => calls.filter((call) => call.name === name && (call.args as { method?: string }).method === method).map((call) => call.args);
  return { dry: of("sidecar_call"), written: of("write_with_confirm") };
}

/** The store pushes of the editor, each with the text that blocks it ("" when it is free). */
export function pushes(page: Page): Promise<string[]> {
  return page
    .locator(".ed-push")
    .evaluateAll((panels) => panels.map((panel) => `${panel.getAttribute("data-method")}:${panel.querySelector(".ed-blocked")?.textContent ?? ""}`));
}
