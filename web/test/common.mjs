// What the browser tests and the start-up benchmark share: the server of the web build, Debian's
// Chromium started the way the game needs (WebGL through SwiftShader, nothing fetched from
// outside), a phone's screen, and waits on states the page reports.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
export const buildDir = process.env.STICKFLING_WEB_BUILD || path.join(root, 'build', 'web');

// A mid-size phone: 412×915 CSS pixels at 2.625 device pixels each.
export const phone = {
  viewport: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  userAgent:
    'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/120.0 Mobile Safari/537.36',
};

export function findChromium() {
  const fromEnv = process.env.CHROMIUM || process.env.CHROME_PATH;
  if (fromEnv) return fromEnv;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  return null;
}

// Serves the build on a free loopback port; resolves to { url, stop }.
export function serve() {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', [path.join(root, 'web', 'serve.py'), '--dir', buildDir,
      '--host', '127.0.0.1', '--port', '0'], {
      env: { ...process.env, STICKFLING_SERVE_QUIET: '1' },
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /open (http:\/\/\S+)/.exec(out);
      if (m) resolve({ url: m[1], stop: () => child.kill() });
    });
    child.on('exit', (code) => reject(new Error(`the server ended (${code}): ${out}`)));
  });
}

export async function launch(extraArgs = []) {
  const executablePath = findChromium();
  if (!executablePath) throw new Error('no chromium found (set CHROMIUM)');
  const userDataDir = mkdtempSync(path.join(tmpdir(), 'stickfling-chromium-'));
  const args = [
    '--headless=new',
    // WebGL without a GPU: Chromium's software GL, which this version only allows on request.
    '--use-angle=swiftshader', '--use-gl=angle', '--enable-unsafe-swiftshader',
    '--ignore-gpu-blocklist',
    '--disable-quic', '--no-first-run', '--no-default-browser-check',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-features=Translate,MediaRouter,OptimizationHints',
    ...extraArgs,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath, headless: true, userDataDir, args, protocolTimeout: 180000,
    // The page's own size comes from the phone emulation.
    defaultViewport: null,
  });
  const close = async () => {
    await browser.close().catch(() => {});
    rmSync(userDataDir, { recursive: true, force: true });
  };
  return { browser, close };
}

export async function phonePage(browser) {
  const page = await browser.newPage();
  await page.emulate(phone);
  page.on('console', (m) => {
    if (process.env.STICKFLING_WEB_VERBOSE === '1') console.log(`page: ${m.text()}`);
  });
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  return page;
}

// Waits until `predicate(state, page)` holds for the game's state dump (null until the game
// runs); fails early when the page reports a failure.
export async function waitForGame(page, what, predicate, timeoutMs) {
  const fn = `(() => {
    const p = window.stickfling;
    if (!p) return false;
    if (p.phase === 'failed' || p.phase === 'no-webgl') return { failed: p.problem };
    const s = p.state();
    return (${predicate})(s, p) ? { state: s } : false;
  })()`;
  let handle;
  try {
    handle = await page.waitForFunction(fn, { timeout: timeoutMs, polling: 50 });
  } catch (e) {
    const last = await page.evaluate(() => JSON.stringify(window.stickfling?.state?.() ?? null));
    throw new Error(`timed out waiting for ${what}; the game's state: ${last}`);
  }
  const result = await handle.jsonValue();
  if (result.failed) throw new Error(`the page failed while waiting for ${what}: ${result.failed}`);
  return result.state;
}

export function hasBuild() {
  return existsSync(path.join(buildDir, 'stickfling.html'));
}
