import type { NamespaceTexts } from "../namespace_texts";

export default {
  apiDisabled: "{what} needs the {service} turned on in Google Cloud project {project}.",
  "what.reporting": "Crash and ANR data",
  "what.publisher": "Reading the app on Google Play",
  "what.storage": "Play statistics",
  "what.other": "This read",
  projectUnknown: "(the service account's project)",
  turnOn: "Turn it on in Google Cloud",
  checkAgain: "Check again",
  noAccess: "The service account has no access to {app} in Play Console: add it under Users and permissions.",
  thisApp: "this app",
  openUsers: "Open Users and permissions",
  revoked:
    "Google refused the service account key: it was revoked, deleted or has expired. Add a new JSON key in Accounts.",
  quota: "The Google API quota is used up for now. Try again later.",
  "needs.publisher": "Reading and updating the app on Google Play",
  "needs.storage": "Play statistics (store listing visitors, installs)",
  "needs.games": "Play Games Services leaderboards and achievements (ferroquill play games)",
  theApp: "the app",
  googleApi: "Google API",
  "explain.turnOnAt": "Turn it on: {url}",
  "explain.noAccess":
    "The service account has no access to {app} in Play Console: add it under Users and permissions (invite the service account, give it access to {sameApp}).",
  "explain.revoked":
    "Google refused the service account key: it was revoked, deleted or has expired. Add a new JSON key (Google Cloud > IAM & Admin > Service accounts > Keys) and set it again.",
  "explain.quota": "The {service} quota is used up for now: try again later (quotas reset per minute and per day).",
  details: "Details",
  openFailed: "Could not open the page",
  portfolio: "{count} Google Cloud projects need an API turned on: affects {apps}",
  portfolio_one: "1 Google Cloud project needs an API turned on: affects {apps}",
} satisfies NamespaceTexts;
