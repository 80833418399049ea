// The methods the command-line tool announces, asked once per visit of the tab.
import { useEffect, useState } from "preact/hooks";
import { error_text } from "../../../host/error_text";
import { hostApi } from "../../../host/host_api";
import { read_error_text, type ToolResult } from "../../../host/tool_result";
import type { ToolMethod } from "./tool_groups";

export interface ToolMethods {
  methods: readonly ToolMethod[] | null;
  error: string | null;
}

export function useToolMethods(): ToolMethods {
  const [state, set_state] = useState<ToolMethods>({ methods: null, error: null });
  useEffect(() => {
    let mounted = true;
    hostApi.call("system.methods").then(
      (result) => {
        const methods = (result as ToolResult & { methods?: unknown }).methods;
        if (!mounted) return;
        if (Array.isArray(methods)) set_state({ methods: methods as ToolMethod[], error: null });
        else set_state({ methods: [], error: read_error_text(result, (raw) => raw) });
      },
      (failure: unknown) => {
        if (mounted) set_state({ methods: [], error: error_text(failure) });
      },
    );
    return () => {
      mounted = false;
    };
  }, []);
  return state;
}
