// Rendering an app folder's screenshots is slow work for the tool, so the heroes of a page take
// turns: one folder's job at a time, each folder's result kept for the page's life, failures too.
import { hostApi } from "../host/host_api";
import { projectReads } from "../host/project_reads";
import { read_succeeded, type ToolResult } from "../host/tool_result";
import { screenshot_sources, type RendersData } from "./screenshot_pick";

export interface ScreenshotHost {
  renders(folder: string): Promise<ToolResult<RendersData>>;
  render(folder: string, file: string): Promise<ToolResult<{ dataUrl?: string } | null>>;
}

export type ScreenshotLoader = (folder: string, count: number) => Promise<string[]>;

async function run_job(host: ScreenshotHost, folder: string, count: number): Promise<string[]> {
  const renders = await host.renders(folder);
  if (!read_succeeded(renders, "project.renders")) return [];
  const images: string[] = [];
  for (const file of screenshot_sources(renders.data, count)) {
    const answer = await host.render(folder, file);
    const url = answer.data?.dataUrl;
    if (typeof url === "string" && url !== "") images.push(url);
  }
  return images;
}

export function screenshot_loader(host: ScreenshotHost): ScreenshotLoader {
  const results = new Map<string, Promise<string[]>>();
  let queue: Promise<unknown> = Promise.resolve();
  return (folder, count) => {
    const key = `${folder}|${count}`;
    let result = results.get(key);
    if (!result) {
      // Any failure leaves the folder without screenshots; it is not asked again.
      result = queue.then(() => run_job(host, folder, count)).catch(() => []);
      queue = result;
      results.set(key, result);
    }
    return result;
  };
}

export const hero_screenshots: ScreenshotLoader = screenshot_loader({
  renders: (folder) => projectReads.renders<RendersData>(folder),
  render: (folder, file) => hostApi.call<{ dataUrl?: string } | null>("project.render", folder, { args: { file } }),
});
