// A page built only for the page tests: the write flows of the app screen with fixed inputs over
// the data provider. The app folders' ids come in the address (?star=...&tide=...), since the
// fixture makes them.
import { render } from "preact";
import { useState } from "preact/hooks";
import "../../../src/styles/style.css";
import { ConsoleFiller } from "../../../src/app/write/ConsoleFiller";
import { ConsolePlan } from "../../../src/app/write/ConsolePlan";
import { LinkButton } from "../../../src/app/write/LinkButton";
import { OwnerAction } from "../../../src/app/write/OwnerAction";
import { WriteButton } from "../../../src/app/write/WriteButton";
import { DataProvider } from "../../../src/data/data_provider";
import { useRead } from "../../../src/data/read_hooks";
import { as_is } from "../../../src/lib/answer_shape";
import { useWrite } from "../../../src/data/write_hook";
import { PrefsProvider } from "../../../src/main/PrefsProvider";
import { ToastStack } from "../../../src/shell/ToastStack";

const query = new URLSearchParams(location.search);
const STAR = query.get("star") ?? "";
const TIDE = query.get("tide") ?? "";

/** What the testers' write changes, read as a tab would, so that a write can make it out of date. */
function TestFlightRead() {
  const read = useRead(STAR, "apple.testflight_status", { shape: as_is });
  return <output id="testflight-read">{read.loading ? "reading" : "read"}</output>;
}

function WriteFlows() {
  const [afters, set_afters] = useState(0);
  const hook = useWrite(STAR);
  return (
    <main class="content">
      <h1>Write flows</h1>
      <output id="afters">{afters}</output>
      <TestFlightRead />
      <section class="wf-body" aria-label="Owner actions">
        <div>
          <OwnerAction
            project={STAR}
            method="owner.testflight_testers"
            args={{ groups: "Friends" }}
            label="Add testers"
            icon="users"
            done="Testers invited"
            lead="Invites the new testers of the testers list."
            primary
            after={() => set_afters((count) => count + 1)}
          />{" "}
          <OwnerAction
            project={TIDE}
            method="owner.prices_play_subscriptions"
            args={{}}
            label="Apply subscription prices"
            icon="coins"
            done="Prices applied"
            danger
          />
        </div>
        <div>
          <ConsolePlan project={STAR} form="play-content-rating" />{" "}
          <ConsolePlan project={STAR} form="apple-age-rating" label="Age rating plan" />{" "}
          <ConsoleFiller project={STAR} form="apple-age-rating" />
        </div>
        <div>
          <WriteButton
            hook={hook}
            action={{ method: "listing.set", args: { locale: "en-US" }, title: "Pushing the listing", done: "Listing pushed" }}
            icon="upload"
            label="Push listing"
          />{" "}
          <LinkButton url="https://play.google.com/console" />
          <LinkButton url="http://example.com/console" />
        </div>
      </section>
    </main>
  );
}

render(
  <PrefsProvider>
    <DataProvider>
      <WriteFlows />
      <ToastStack />
    </DataProvider>
  </PrefsProvider>,
  document.getElementById("root") as HTMLElement,
);
