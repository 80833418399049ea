import { Component, type ComponentChildren, type ErrorInfo } from "preact";
import { report_crash, type CrashReport } from "../lib/crash/crash_report";
import { CrashPanel } from "./CrashPanel";

interface ErrorBoundaryProps {
  /** Place name in crash reports: "app", "screen portfolio", "tab releases", "palette"… */
  where: string;
  /** Covers the whole window: nothing around it is left to keep working, so it offers no retry. */
  full?: boolean;
  children?: ComponentChildren;
}

interface ErrorBoundaryState {
  info: CrashReport | null;
}

/** Keeps a failure of its children inside: the crash is reported and a panel takes their place. */
export class ErrorBoundary extends Component<ErrorBoundaryProps, ErrorBoundaryState> {
  override state: ErrorBoundaryState = { info: null };

  // Preact hands the boundary every failure of its children, a sibling's in the same render pass
  // too, before the panel replaces them; the first one is reported and shown, once.
  private caught: CrashReport | null = null;

  override componentDidCatch(error: unknown, errorInfo: ErrorInfo): void {
    this.caught ??= report_crash(this.props.where, error, errorInfo.componentStack ?? null);
    this.setState({ info: this.caught });
  }

  private readonly retry = (): void => {
    this.caught = null;
    this.setState({ info: null });
  };

  override render() {
    const { where, full = false, children } = this.props;
    const { info } = this.state;
    if (info === null) return children;
    return <CrashPanel where={where} full={full} info={info} onRetry={full ? null : this.retry} />;
  }
}
