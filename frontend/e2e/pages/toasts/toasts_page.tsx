// A page built only for the page tests: the toast stack and the read line over the data provider,
// with the provider's toast functions handed to the test, which shows toasts as screens would.
import { render } from "preact";
import { useEffect } from "preact/hooks";
import "../../../src/styles/style.css";
import { DataProvider, useDataValue, type DataValue } from "../../../src/data/data_provider";
import { ReaderLine } from "../../../src/shell/ReaderLine";
import { ToastStack } from "../../../src/shell/ToastStack";

declare global {
  var __FQ_TOASTS__: Pick<DataValue, "toast" | "updateToast"> | undefined;
}

function ToastHandle() {
  const { toast, updateToast } = useDataValue();
  useEffect(() => {
    globalThis.__FQ_TOASTS__ = { toast, updateToast };
  }, [toast, updateToast]);
  return null;
}

render(
  <DataProvider>
    <ToastHandle />
    <div class="app">
      <aside class="side">
        <ReaderLine />
      </aside>
      <main class="content" id="content">
        <h1>Toasts</h1>
      </main>
    </div>
    <ToastStack />
  </DataProvider>,
  document.getElementById("root") as HTMLElement,
);
