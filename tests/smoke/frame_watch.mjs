// The longest time the page gave no frame, watched from inside it: a requestAnimationFrame loop
// keeps the longest gap between two frames since the last look. The page benchmark and the
// freeze test inject it through WebDriver; it stays in the page until the page is loaded again.

/** The script that puts the watch into the page (once per page load). */
export const INSTALL_FRAME_WATCH = `
  if (window.__fq_frames) return;
  const watch = (window.__fq_frames = { last: performance.now(), longest: 0 });
  const frame = () => {
    const now = performance.now();
    watch.longest = Math.max(watch.longest, now - watch.last);
    watch.last = now;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);`;

/**
 * The script that answers the longest gap between frames since the last look (up to now, so a
 * page still waiting for its next frame counts that wait too) and starts afresh.
 */
export const TAKE_LONGEST_GAP = `
  const watch = window.__fq_frames;
  const longest = Math.max(watch.longest, performance.now() - watch.last);
  watch.longest = 0;
  return longest;`;
