import { page_host } from "../host/page_host";

/**
 * Calls a host command for the boot script: a missing host or a failed call yields null, because the
 * error panel must keep working when the page runs outside the program or the host is in trouble.
 */
export async function host_call(name: string, args: Record<string, unknown> = {}): Promise<unknown> {
  try {
    const host = page_host();
    if (!host) return null;
    return (await host.invoke(name, args)) ?? null;
  } catch {
    return null;
  }
}
