// The one road of a confirmed write: what it sends, which progress lines it hands on, and how a
// failure reads.
import { afterEach, describe, expect, it } from "vitest";
import { confirmed_write } from "../../src/data/confirmed_write";
import { install_answering_host } from "../support/answering_host";

const WRITE = { method: "shots.gallery", project: "f1", args: { lang: "en-US" }, job: "job-1" };
const APPLIED = { confirmed: true, stage: "write", dryRun: { ok: true }, result: { ok: true, exitCode: 0, output: "done" } };

afterEach(() => {
  globalThis.__FQ_HOST__ = undefined;
});

describe("a confirmed write", () => {
  it("sends the write under its job and hands on only its own job's lines while it runs", async () => {
    const host = install_answering_host();
    host.on("write_with_confirm", () => {
      host.emit("sidecar-progress", { job: "job-1", params: { line: "uploading" } });
      host.emit("sidecar-progress", { job: "other", params: { line: "someone else's" } });
      return APPLIED;
    });
    const lines: unknown[] = [];
    const ended = await confirmed_write(WRITE, (line) => lines.push(line));
    host.emit("sidecar-progress", { job: "job-1", params: { line: "after the end" } });

    expect(ended).toEqual({ answer: APPLIED });
    expect(lines).toEqual(["uploading"]);
    expect(host.calls.find(({ name }) => name === "write_with_confirm")?.args).toEqual({ method: "shots.gallery", projectId: "f1", args: { lang: "en-US" }, job: "job-1" });
  });

  it("answers a failed write with its text instead of throwing, and follows no lines unless asked", async () => {
    const host = install_answering_host({
      write_with_confirm: () => {
        throw new Error("job cancelled");
      },
    });
    expect(await confirmed_write(WRITE)).toEqual({ error: "job cancelled" });
    expect(host.names()).toEqual(["write_with_confirm"]);
  });
});
