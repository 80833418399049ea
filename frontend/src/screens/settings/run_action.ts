/** Runs one of the screen's commands; a failure shows in the screen's notice and gives false. */
export type RunAction = (action: () => Promise<unknown>) => Promise<boolean>;
