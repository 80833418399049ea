// Google Play's store listing experiments have no API: the card points to Play Console and, for a
// folder, to the variant renders made for them.
import { page_text } from "../../../texts/page_text";
import { Card } from "../../../ui/Card";
import { Icon } from "../../../ui/Icon";
import { LinkOut } from "../submission/LinkOut";

export function PlayExperimentsCard({ consoleUrl, showRenders }: { consoleUrl: string; showRenders: (() => void) | null }) {
  return (
    <Card title={page_text("gr.playExp")} icon="flask" sub={page_text("gr.playExpSub")} actions={<LinkOut url={consoleUrl} label="Play Console" />}>
      <p>{page_text("gr.playExpText")}</p>
      {showRenders && (
        <button type="button" class="btn btn-sm" onClick={showRenders}>
          <Icon name="image" />
          {page_text("gr.seeVariants")}
        </button>
      )}
    </Card>
  );
}
