// The browser build's figures, in headless Chromium emulating a phone with the files served
// locally (scripts/web-serve.py, gzip as a web server sends them):
//   download: the page, script, WebAssembly and data as transferred (compressed);
//   first frame and map interactive: from navigation, consent already given, the title's levels
//     button tapped as soon as the title is up;
//   frame time: the game's own work per animation frame while level 1 is played (cascades
//     included), median and 99th percentile;
//   memory: the WebAssembly heap at the end.
// Needs ./run.sh web --build first.  node bench/web/figures.mjs [--runs N]
import { Phone, launch, missing, serve } from "../../tests/web/browser.mjs";

const why = missing();
if (why) {
  console.log(`skipped: ${why}`);
  process.exit(0);
}
const runs = Number(process.argv[process.argv.indexOf("--runs") + 1]) || 3;
const server = await serve();
const browser = await launch();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
try {
  // The download of the shipped page.
  const shipped = await Phone.open(browser);
  await shipped.page.goto(server.url);
  await shipped.page.waitForFunction(() => document.body.classList.contains("started"), null, { timeout: 60000 });
  const bytes = await shipped.page.evaluate(() =>
    performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
      .reduce((sum, entry) => sum + entry.transferSize, 0),
  );
  await shipped.context.close();

  // The start, consent given once before.
  const phone = await Phone.open(browser);
  await phone.page.goto(`${server.url}test/?seed=7`);
  await phone.shown("privacy", 60);
  await phone.tapButton("privacy.accept");
  await phone.shown("title");
  await phone.page.waitForTimeout(1000);
  const first = [], map = [];
  for (let run = 0; run < runs; ++run) {
    await phone.page.reload();
    const title = await phone.waitFor("the title", (s) => s.shown.includes("title") && !s.shown.includes("privacy"), 60);
    const buttons = await phone.query("buttons");
    await phone.tap(buttons["title.levels"]);
    const shown = await phone.shown("map", 60);
    first.push(title.moments.firstFrame);
    map.push(shown.moments.mapInteractive);
  }

  await phone.tap((await phone.marker(1)).at);
  await phone.tapButton("levelPanel.play");
  await phone.shown("goals", 60);
  await phone.tapButton("goals.dismiss");
  await phone.query("frames.reset");
  await phone.playLevel("best");
  const frames = await phone.query("frames");
  const state = await phone.state();
  console.log(`download (compressed): ${(bytes / 1e6).toFixed(2)} MB`);
  console.log(`first frame: ${median(first).toFixed(0)} ms (median of ${runs})`);
  console.log(`map interactive: ${median(map).toFixed(0)} ms (median of ${runs})`);
  console.log(`frame time while playing level 1: p50 ${frames.p50.toFixed(2)} ms, p99 ${frames.p99.toFixed(2)} ms, max ${frames.max.toFixed(2)} ms over ${frames.count} frames`);
  console.log(`WebAssembly heap: ${(state.heapBytes / 1048576).toFixed(0)} MB`);
} finally {
  await browser.close();
  server.stop();
}
