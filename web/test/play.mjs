// The web build in a real browser, on a phone's screen, by touch: the first launch reaches
// level 1, its stored solution is played by touch events sent through Chromium's input
// pipeline, the win screen shows, and after a reload the progress and the coins are still there.
// Then the two ways a browser can let the player down: storage it refuses (the game plays on and
// says progress will not be kept) and no WebGL (the page says so in words).
//
//   node web/test/play.mjs      exits 77 (skipped) when there is no web build or no Chromium
import assert from 'node:assert/strict';
import { hasBuild, findChromium, serve, launch, phonePage, waitForGame } from './common.mjs';

// Generous: a cold start compiles the WebAssembly and the first frames draw in software GL.
const START_MS = 180000;
const PLAY_MS = 120000;

if (!hasBuild() || !findChromium()) {
  console.log('web: skipped (no web build in build/web, or no chromium)');
  process.exit(77);
}

const results = [];
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    results.push([name, true]);
    console.log(`ok: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push([name, false]);
    console.log(`FAILED: ${name}: ${e.stack || e}`);
  }
}

// Plays the loaded level's stored solution: the game's clock is held at each touch's frame, the
// touch is sent, and the clock moves on, so each touch lands in the frame a script would use.
async function playSolution(page, cdp) {
  const startState = await page.evaluate(() => window.stickfling.state());
  const t0 = startState.time;
  await page.evaluate((t) => window.Module.holdAt(t), t0);
  await waitForGame(page, 'the clock to stand still', 's => s && s.held', PLAY_MS);
  const { plan, time } = await page.evaluate(() => ({
    plan: window.Module.solutionPlan(),
    time: window.stickfling.state().time,
  }));
  assert.ok(Array.isArray(plan) && plan.length > 0, `level 1 has a stored solution: ${plan}`);
  const box = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, pw: c.width, ph: c.height };
  });
  const css = (e) => ({
    x: box.left + (e.x * box.width) / box.pw,
    y: box.top + (e.y * box.height) / box.ph,
  });
  const types = { down: 'touchStart', move: 'touchMove', up: 'touchEnd' };
  for (const e of plan) {
    const at = time + e.frame / 60;
    await page.evaluate((t) => window.Module.holdAt(t), at);
    await waitForGame(page, `game time ${at.toFixed(3)}`, `s => s && s.held`, PLAY_MS);
    const point = css(e);
    await cdp.send('Input.dispatchTouchEvent', {
      type: types[e.kind],
      touchPoints: e.kind === 'up' ? [] : [{ x: point.x, y: point.y, id: 1 }],
    });
  }
  await page.evaluate(() => window.Module.holdAt(Infinity));
}

const server = await serve();
const url = `${server.url}`;
const { browser, close } = await launch();
try {
  let kept = null;

  await check('level 1 is won by touch and the progress survives a reload', async () => {
    const page = await phonePage(browser);
    const cdp = await page.createCDPSession();
    await page.goto(url);
    const first = await waitForGame(page, 'level 1', 's => s && s.level && s.screen === "GamePlay"',
      START_MS);
    assert.equal(first.level.id, 1, 'a first launch starts at level 1');
    const size = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, dpr: devicePixelRatio };
    });
    // The game fills the phone's screen at its pixel density.
    assert.equal(size.dpr, 2.625);
    assert.ok(Math.abs(size.w - 412 * 2.625) <= 2 && Math.abs(size.h - 915 * 2.625) <= 2,
      `the canvas draws at the screen's pixels: ${JSON.stringify(size)}`);
    const coinsBefore = first.prefs.NumberOfCoinKey ?? 0;

    await playSolution(page, cdp);
    // The game's sound device is open and playing once the player has touched the page (headless
    // Chromium lets sound start without a touch, so the hold before it is not seen here).
    const audio = await page.evaluate(() => window.Module.SDL2?.audioContext?.state ?? 'none');
    assert.equal(audio, 'running', 'the sound plays');
    await waitForGame(page, 'the level to be won', 's => s.level && s.level.isWin', PLAY_MS);
    const won = await waitForGame(page, 'the win screen with its coins counted',
      's => s.screen === "Win" && !s.isFlyingCoin', PLAY_MS);
    assert.ok((won.prefs.CurrentLevelKey ?? 1) >= 2, `level 2 is next: ${JSON.stringify(won.prefs)}`);
    // Whatever the game stored has reached the browser's storage.
    await page.waitForFunction(() => !window.Module.storage.pending && window.Module.storage.saves > 0,
      { timeout: PLAY_MS, polling: 50 });
    kept = won.prefs;
    console.log(`  won at game time ${won.time}: level ${kept.CurrentLevelKey}, ` +
      `${kept.NumberOfCoinKey} coins (from ${coinsBefore})`);
    const refused = await page.evaluate(() => window.Module.storage.refused);
    assert.equal(refused, null, 'the browser keeps the data');

    await page.reload();
    const back = await waitForGame(page, 'the game after a reload', 's => s && s.screen', START_MS);
    assert.equal(back.prefs.CurrentLevelKey, kept.CurrentLevelKey, 'the level reached is kept');
    assert.equal(back.prefs.NumberOfCoinKey, kept.NumberOfCoinKey, 'the coins are kept');
    assert.ok((kept.NumberOfCoinKey ?? 0) >= coinsBefore);
    await page.close();
  });

  await check('storage the browser refuses: the game plays on and says so', async () => {
    const context = await browser.createBrowserContext();
    const page = await phonePage(context);
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', {
        get() {
          return { open() { throw new DOMException('The user denied permission', 'SecurityError'); } };
        },
      });
    });
    await page.goto(url);
    await waitForGame(page, 'level 1', 's => s && s.level && s.screen === "GamePlay"', START_MS);
    const note = await page.$eval('#note', (n) => ({ text: n.textContent, shown: getComputedStyle(n).display !== 'none' }));
    assert.ok(note.shown, 'the note is shown');
    assert.match(note.text, /progress will not be kept/);
    await context.close();
  });

  await check('no WebGL: the page says so instead of a blank canvas', async () => {
    const page = await phonePage(browser);
    await page.evaluateOnNewDocument(() => {
      const original = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/i.test(kind) ? null : original.call(this, kind, ...rest);
      };
    });
    await page.goto(url);
    await page.waitForFunction(() => window.stickfling?.phase === 'no-webgl', { timeout: START_MS });
    const text = await page.$eval('#status', (s) => s.textContent);
    assert.match(text, /needs WebGL/);
    const canvasShown = await page.$eval('#canvas', (c) => getComputedStyle(c).display !== 'none');
    assert.equal(canvasShown, false);
    await page.close();
  });
} finally {
  await close();
  server.stop();
}

const failed = results.filter(([, ok]) => !ok).length;
console.log(`web: ${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
