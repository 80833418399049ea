import type { NamespaceTexts } from "../dictionaries";

export default {
  button: "Fill in console",
  hint: "Fill in {form} in the console from your config: you review every field and press Save yourself",
  dryFailed: "Could not prepare {form}",
  panelTitle: "Fill in console: {form}",
  disclaimer:
    "Console pages change. This is AI-assisted: review every field in the browser and press the final button (Publish, Submit, Save or Create) yourself. ferroquill moves through the pages for you and never submits or publishes; App Privacy answers stay a draft until you press Publish.",
  notOpened: "You chose Cancel in the dialog: no browser was opened.",
  runningText:
    "The browser is open with ferroquill's own profile (the first time, sign in there yourself; it is kept for the next runs). ferroquill opens the form, fills the fields and marks the ones you answer. Review every field, press Save yourself, then close the browser.",
  doneText: "Browser closed. Filled: {filled}, marked for you: {highlighted}. Check in the console that your answers are saved.",
  closed: "Browser closed.",
  cancelled: "Stopped: the browser was closed.",
  failed: "The browser run stopped",
  fallback: "The page did not look as expected, so ferroquill only marked the fields. Enter the answers yourself.",
  answers: "{count} answers from your config",
  answers_one: "1 answer from your config",
  uncertain: "{count} for you",
  noAnswers: "The config has no answers for this form: every field is yours.",
  youAnswer: "You answer this",
  foot: "A native dialog asks once more before the browser opens.",
  cancelRun: "Cancel: close the browser",
  open: "Open the browser",
  waiting: "Waiting until you close the browser",
  noRecordTitle: "No App Store app record yet",
  noRecordText: "App Store Connect has no API to create the app record. ferroquill fills the New App form from your config; you press Create yourself, then put the Apple ID into apple.appId.",
} satisfies NamespaceTexts;
