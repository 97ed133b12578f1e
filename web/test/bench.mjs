// The web build's start: what a phone downloads (as the server sends it, gzip-compressed) and
// how long from opening the page to level 1 playable, in headless Chromium with a phone's screen
// and a new profile each run (nothing cached). Prints one figure a line; bench_web compares the
// start with the native game's.
import { hasBuild, findChromium, serve, launch, phonePage, waitForGame } from './common.mjs';

const runs = Number(process.env.STICKFLING_WEB_RUNS || 3);
if (!hasBuild() || !findChromium()) {
  console.log('web: no web build in build/web or no chromium; nothing measured');
  process.exit(77);
}

const server = await serve();
const starts = [];
let bytes = 0;
let files = 0;
try {
  for (let i = 0; i < runs; ++i) {
    const { browser, close } = await launch();
    try {
      const page = await phonePage(browser);
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      let received = 0;
      let count = 0;
      cdp.on('Network.loadingFinished', (e) => {
        received += e.encodedDataLength;
        ++count;
      });
      const opened = performance.now();
      await page.goto(server.url);
      await waitForGame(page, 'level 1', 's => s && s.level && s.screen === "GamePlay"', 180000);
      starts.push(performance.now() - opened);
      bytes = received;
      files = count;
    } finally {
      await close();
    }
  }
} finally {
  server.stop();
}
starts.sort((a, b) => a - b);
console.log(`download: ${files} files, ${(bytes / 1048576).toFixed(2)} MiB compressed`);
console.log(`download_bytes: ${bytes}`);
console.log(`web_start_ms: ${starts[Math.floor(starts.length / 2)].toFixed(0)} ` +
  `(median of ${starts.length}: ${starts.map((s) => s.toFixed(0)).join(', ')})`);
