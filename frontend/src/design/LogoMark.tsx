import logo_mark from "./images/logo-mark.png";

/** The product's logo mark; decorative wherever the product name stands beside it. */
export function LogoMark({ size = 24 }: { size?: number }) {
  return <img class="logo-mark" src={logo_mark} width={size} height={size} alt="" draggable={false} />;
}
