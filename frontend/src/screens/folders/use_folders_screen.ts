// The folders screen's actions: one at a time, each clearing the screen's error banner and putting
// its failure there; the check and the gallery open the run panel that follows their job.
import { useRef, useState } from "preact/hooks";
import { set_folder_accounts } from "../../data/account_edits";
import { confirmed_write } from "../../data/confirmed_write";
import { useDataValue } from "../../data/data_provider";
import { reveal_in_folder } from "../../data/desktop";
import { add_existing_folder, import_fastlane_folder, init_folder, remove_folder } from "../../data/folder_setup";
import { call_tool } from "../../data/tool_calls";
import { error_text } from "../../host/error_text";
import type { AccountKind, ProjectProfile, ProjectView, WriteWithConfirmAnswer } from "../../host/host_records";
import { make_job_id } from "../../host/job_id";
import type { ToolResult } from "../../host/tool_result";
import { useHostEvent } from "../../shell/use_host_event";
import { page_text } from "../../texts/page_text";
import { accounts_after_choice } from "./account_choice";
import { open_run, with_progress, type RunPanel } from "./run_panel";

export interface FoldersScreenState {
  /** The key of the running action ("add", "init", "fastlane", "rm-", "acc-", "check-" or "gallery-" and the folder id), or null. */
  busy: string | null;
  error: string | null;
  profile: ProjectProfile;
  setProfile(profile: ProjectProfile): void;
  panel: RunPanel | null;
  closePanel(): void;
  add(): void;
  init(): void;
  fastlane(): void;
  remove(folder: ProjectView): void;
  reveal(folder: ProjectView): void;
  chooseAccount(folder: ProjectView, side: AccountKind, value: string): void;
  check(folder: ProjectView): void;
  gallery(folder: ProjectView): void;
}

/** One action at a time: each clears the error banner and puts its failure there. */
function useOneAtATime() {
  const [busy, set_busy] = useState<string | null>(null);
  const [error, set_error] = useState<string | null>(null);
  const running = useRef(false);
  const run = (key: string, body: () => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    set_busy(key);
    set_error(null);
    void body()
      .catch((failure: unknown) => set_error(error_text(failure)))
      .finally(() => {
        running.current = false;
        set_busy(null);
      });
  };
  return { busy, error, set_error, run };
}

/** The run panel that follows one job's progress lines to its end. */
function useRunPanel() {
  const [panel, set_panel] = useState<RunPanel | null>(null);
  useHostEvent("sidecar-progress", (progress) => set_panel((open) => open && with_progress(open, progress)));
  const follow_run = async (title: string, folder: ProjectView, kind: string, body: (job: string) => Promise<Partial<RunPanel>>) => {
    const job = make_job_id(kind);
    set_panel(open_run(page_text(title), folder.name, job));
    const settle = (changes: Partial<RunPanel>) => set_panel((open) => (open?.job === job ? { ...open, ...changes } : open));
    // The panel shows the run's failure itself; the screen's banner stays for the other actions.
    await body(job).then(settle, (failure: unknown) => settle({ error: error_text(failure) }));
  };
  return { panel, closePanel: () => set_panel(null), follow_run };
}

export function useFoldersScreen(): FoldersScreenState {
  const data = useDataValue();
  const { busy, error, set_error, run } = useOneAtATime();
  const [profile, setProfile] = useState<ProjectProfile>("app");
  const { panel, closePanel, follow_run } = useRunPanel();

  /** A folder in the answer was added to the list: show it, and say so. */
  const added = async (folder: ProjectView | null, title: string, detail?: string) => {
    if (!folder) return;
    await data.reload();
    data.toast({ kind: "ok", title: page_text(title, { name: folder.name }), detail: detail && page_text(detail) });
  };

  return {
    busy,
    error,
    profile,
    setProfile,
    panel,
    closePanel,
    add: () => run("add", async () => added(await add_existing_folder(), "folders.added")),
    init: () => run("init", async () => added(await init_folder(profile), "folders.started", "folders.startedDetail")),
    fastlane: () =>
      run("fastlane", async () => added(await import_fastlane_folder(profile), "folders.imported", "folders.importedDetail")),
    remove: (folder) =>
      run(`rm-${folder.id}`, async () => {
        await remove_folder(folder.id);
        await data.reload();
      }),
    // Showing the folder changes nothing, so it takes no turn from the other actions.
    reveal: (folder) => {
      reveal_in_folder(folder.id, "", false).catch((failure: unknown) => set_error(error_text(failure)));
    },
    chooseAccount: (folder, side, value) =>
      run(`acc-${folder.id}`, async () => {
        const { play, apple } = accounts_after_choice(folder, side, value);
        await set_folder_accounts(folder.id, play, apple);
        await data.reload();
      }),
    check: (folder) =>
      run(`check-${folder.id}`, () =>
        follow_run("folders.checkTitle", folder, "check", async (job) => ({ result: await call_tool("check", folder.id, null, job) })),
      ),
    gallery: (folder) =>
      run(`gallery-${folder.id}`, () =>
        follow_run("folders.galleryTitle", folder, "gallery", async (job) => {
          const ended = await confirmed_write({ method: "shots.gallery", project: folder.id, args: {}, job });
          if ("error" in ended) return { error: ended.error };
          return { outcome: ended.answer, result: gallery_result(ended.answer) };
        }),
      ),
  };
}

function gallery_result(outcome: WriteWithConfirmAnswer): ToolResult {
  return (outcome.confirmed ? outcome.result : undefined) ?? outcome.dryRun;
}
