// The first price gaps between the stores, as a table; the Markdown export holds all of them.
import { useDataValue } from "../../../data/data_provider";
import { copy_with_toast } from "../../../menus/app_actions";
import { useContextMenu } from "../../../menus/use_context_menu";
import { page_text } from "../../../texts/page_text";
import { Chip } from "../../../ui/Chip";
import { Section } from "../../../ui/Section";
import { gap_price, gap_row_text, gap_text, gap_tone, SHOWN_GAPS, type PriceGap } from "./parity";
import { TableScroll } from "../../../ui/TableScroll";

export function PriceGaps({ gaps }: { gaps: readonly PriceGap[] }) {
  const data = useDataValue();
  const attach = useContextMenu();
  if (gaps.length === 0) return null;
  return (
    <Section title={page_text("cat.gapsTitle")} icon="coins" sub={page_text("cat.gapsTitleSub")} pad={false}>
      <TableScroll class="rev-table-wrap">
        <table class="rev-table price-gaps">
          <thead>
            <tr>
              <th scope="col">{page_text("col.item")}</th>
              <th scope="col">{page_text("col.region")}</th>
              <th scope="col">App Store</th>
              <th scope="col">Google Play</th>
              <th scope="col">{page_text("col.diff")}</th>
            </tr>
          </thead>
          <tbody>
            {gaps.slice(0, SHOWN_GAPS).map((gap, index) => (
              <tr
                key={`${gap.id}:${gap.region ?? index}`}
                {...attach(
                  () => [
                    { label: page_text("cm.copyProductId"), icon: "copy", onSelect: () => void copy_with_toast(data, gap.id) },
                    { label: page_text("cm.copyRow"), icon: "clipboard", onSelect: () => void copy_with_toast(data, gap_row_text(gap)) },
                  ],
                  `gap:${index}`,
                )}
              >
                <td class="mono-id selectable">{gap.id}</td>
                <td>
                  <code>{gap.region ?? "–"}</code>
                </td>
                <td class="num">{gap_price(gap.apple, gap.currency)}</td>
                <td class="num">{gap_price(gap.play, gap.currency)}</td>
                <td>{typeof gap.diffPct === "number" ? <Chip tone={gap_tone(gap.diffPct)} text={gap_text(gap.diffPct)} /> : "–"}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </TableScroll>
    </Section>
  );
}
