// The notification plugin's page script asks at load whether notifications are permitted; no window
// is granted that command, so the shell refuses it. The refusal is expected and is never reported.
const PROBE_REFUSAL = "plugin:notification|is_permission_granted not allowed";

export function is_notification_probe_refusal(error_text: string): boolean {
  return error_text.includes(PROBE_REFUSAL);
}
