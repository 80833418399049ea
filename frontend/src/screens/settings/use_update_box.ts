// The update box's state: the last check's answer, the step that runs and the install's progress.
import { useState } from "preact/hooks";
import { error_text } from "../../host/error_text";
import { hostApi } from "../../host/host_api";
import type { UpdateInfo } from "../../host/host_records";
import { useHostEvent } from "../../shell/use_host_event";

export interface UpdateBox {
  answer: UpdateInfo | null;
  step: "check" | "install" | null;
  error: string | null;
  progress: { received: number; total: number | null } | null;
  check(): Promise<void>;
  install(version: string): Promise<void>;
}

export function useUpdateBox(): UpdateBox {
  const [answer, set_answer] = useState<UpdateInfo | null>(null);
  const [step, set_step] = useState<UpdateBox["step"]>(null);
  const [error, set_error] = useState<string | null>(null);
  const [progress, set_progress] = useState<UpdateBox["progress"]>(null);
  useHostEvent("update-progress", (payload) => {
    if (step === "install") set_progress(payload);
  });

  const run = async (which: "check" | "install", action: () => Promise<void>) => {
    set_step(which);
    set_error(null);
    try {
      await action();
    } catch (failure) {
      set_error(error_text(failure));
    } finally {
      set_step(null);
      set_progress(null);
    }
  };
  return {
    answer,
    step,
    error,
    progress,
    check: () => run("check", async () => set_answer(await hostApi.updateCheck())),
    install: (version) => run("install", async () => void (await hostApi.updateInstall(version))),
  };
}
