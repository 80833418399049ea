// The place of a store's declaration card when the config has no section for that store.
import { Card } from "../../../ui/Card";
import { EmptyState } from "../../../ui/EmptyState";

export function NotOnStoreCard({ title, text }: { title: string; text: string }) {
  return (
    <Card>
      <EmptyState kind="cloud" title={title} text={text} compact />
    </Card>
  );
}
