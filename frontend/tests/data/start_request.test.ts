import { afterEach, describe, expect, it } from "vitest";
import { request_page_start_early, take_early_page_start } from "../../src/data/start_request";
import { install_answering_host } from "../support/answering_host";

const HOST_ANSWER = { info: { name: "from the host" } };
const BOOT_ANSWER = { info: { name: "from the boot script" } };

afterEach(() => {
  globalThis.__ferroquillPageStart = undefined;
  take_early_page_start();
});

describe("the start-up request", () => {
  it.each<[string, Promise<unknown> | undefined, unknown, string[]]>([
    ["takes the boot script's answer without asking again", Promise.resolve(BOOT_ANSWER), BOOT_ANSWER, []],
    ["takes the boot script's failure as a failed answer", Promise.resolve(null), null, []],
    ["asks the host itself when the boot script did not", undefined, HOST_ANSWER, ["page_start"]],
  ])("%s", async (_case, boot_request, expected, asked) => {
    const host = install_answering_host({ page_start: () => HOST_ANSWER });
    globalThis.__ferroquillPageStart = boot_request;
    const request = request_page_start_early();
    expect(await request.answer).toEqual(expected);
    expect(request.settled()).toEqual(expected);
    expect(take_early_page_start()).toBe(request);
    expect(host.names()).toEqual(asked);
  });

  it("takes the boot script's request once: a page started again asks the host", async () => {
    const host = install_answering_host({ page_start: () => HOST_ANSWER });
    globalThis.__ferroquillPageStart = Promise.resolve(BOOT_ANSWER);
    expect(await request_page_start_early().answer).toEqual(BOOT_ANSWER);
    expect(await request_page_start_early().answer).toEqual(HOST_ANSWER);
    expect(host.names()).toEqual(["page_start"]);
  });
});
