// The right-click menus of the readiness and scan finding cards.
import type { ToastRecord } from "../../../data/data_context";
import type { WriteAction } from "../../../data/write_action";
import { error_text } from "../../../host/error_text";
import { hostApi } from "../../../host/host_api";
import { copy_text } from "../../../lib/copy_text";
import { open_link } from "../../../lib/open_link";
import { SEPARATOR, type MenuItem, type MenuList } from "../../../menus/menu_entry";
import { page_text } from "../../../texts/page_text";
import type { ReadinessFinding } from "./readiness_score";
import { evidence_copy_text, evidence_place, type ScanFinding } from "./scan_findings";
import { skill_guide_url, skill_name } from "./skill_guides";

export interface FindingMenuServices {
  toast: (record: ToastRecord) => string;
  /** Runs the finding's quick fix through the tab's write hook; null without one. */
  fix: WriteAction | null;
  runFix: (action: WriteAction) => void;
  project: string;
}

function copy_item(label_key: string, text: string | null | undefined, toast: FindingMenuServices["toast"]): MenuItem | null {
  if (!text) return null;
  return {
    label: page_text(label_key),
    icon: "copy",
    onSelect: () =>
      void copy_text(text).then((copied) =>
        toast(copied ? { kind: "ok", title: page_text("cm.copied") } : { kind: "bad", title: page_text("ai.copyFailed") }),
      ),
  };
}

function fix_and_open(services: FindingMenuServices, url: string | null | undefined): MenuList {
  const { fix, runFix, toast } = services;
  return [
    fix && { label: page_text("checks.fix"), icon: "wand", onSelect: () => runFix(fix) },
    Boolean(url?.startsWith("https://")) && { label: page_text("cm.open"), icon: "external", onSelect: () => void open_link(url ?? "", toast) },
  ];
}

export function readiness_menu(finding: ReadinessFinding, services: FindingMenuServices): MenuList {
  const { toast } = services;
  return [
    ...fix_and_open(services, finding.url),
    SEPARATOR,
    copy_item("cm.copyTitle", finding.msg, toast),
    copy_item("cm.copyFix", finding.fix, toast),
    copy_item("cm.copyCode", finding.code, toast),
  ];
}

async function reveal(project: string, file: string, toast: FindingMenuServices["toast"]): Promise<void> {
  try {
    await hostApi.reveal(project, file, false);
  } catch (failure) {
    toast({ kind: "bad", title: page_text("cm.folderFailed"), detail: error_text(failure) });
  }
}

export function scan_menu(finding: ScanFinding, services: FindingMenuServices): MenuList {
  const { toast, project } = services;
  const guide = skill_guide_url(finding.skill);
  const skill = skill_name(finding.skill);
  const first = finding.evidence?.[0];
  const copies = [
    copy_item("cm.copyTitle", finding.title, toast),
    copy_item("cm.copyFix", finding.fix, toast),
    copy_item("cm.copySkill", skill, toast),
    copy_item("cm.copyEvidence", evidence_copy_text(finding.evidence), toast),
  ];
  return [
    ...fix_and_open(services, finding.url),
    guide !== null && { label: page_text("checks.openGuide"), icon: "text", shortcut: skill, onSelect: () => void open_link(guide, toast) },
    Boolean(first?.file) && {
      label: page_text("cm.revealEvidence"),
      icon: "folder",
      shortcut: evidence_place({ ...first, file: first?.file?.split("/").pop() ?? "" }),
      onSelect: () => void reveal(project, first?.file ?? "", toast),
    },
    SEPARATOR,
    copies.some(Boolean) && { label: page_text("cm.copy"), icon: "copy", submenu: copies },
  ];
}
