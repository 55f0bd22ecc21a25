// make test-web: the web build in Debian's Chromium (headless, SwiftShader's WebGL2), served on
// 127.0.0.1 from build/web. Usage: node test-web.mjs WEB_DIR DESKTOP_BELLYBASH
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { collectConsole, freshProfileDir, openProfile, serve } from './browser.js';
import { blockMeans, meanColour, readPng, rmsDifference } from './png.js';

const [webDir, desktopGame] = process.argv.slice(2);
if (!webDir || !desktopGame) {
  console.error('usage: node test-web.mjs WEB_DIR DESKTOP_BELLYBASH');
  process.exit(2);
}

// The start screens of the page and the desktop differ by the idle animation's phase and the
// rasterisers' edges. Compared in 5x5 pixel blocks: 0.3 to 0.8 % seen; a missing TAP TO PLAY
// button would cost about 10 %.
const kStartScreenTolerance = 0.02;
const kCompareBlock = 5;
const kDesk = { width: 405, height: 720 };
const kPhone = { width: 390, height: 844, scale: 3 };
const kLevelSeconds = 600;  // a limit only: a level takes 45 s of game frames, longer on a loaded machine
// How long a wait for something the page should soon show may take on a loaded machine.
const kShowSeconds = 30;

// Where TAP TO PLAY sits: 250 reference pixels above the bottom, centred, on a 540x960 layout
// scaled to fit the screen (CSS pixels of a page whose canvas fills the viewport).
function tapToPlay({ width, height }) {
  const scale = Math.min(width / 540, height / 960);
  return { x: width / 2, y: height - 250 * scale };
}

const failures = [];
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failures.push(name);
    console.log(`FAIL ${name}: ${error.message}`);
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

// The game's JSON lines of one kind.
function jsonLines(lines, type) {
  return lines.flatMap((l) => {
    try {
      const j = JSON.parse(l);
      return j && typeof j === 'object' && (type === undefined || j.type === type) ? [j] : [];
    } catch {
      return [];
    }
  });
}

async function openGame(page, server, args = '') {
  await page.goto(server.url + 'index.html' + (args ? '?args=' + encodeURIComponent(args) : ''));
}

async function waitForStartScreen(page, lines) {
  await page.waitForFunction(() => window.bellybash.startScreenMs !== null || window.bellybash.state === 'failed',
    null, { timeout: 90000 }).catch(() => {});
  const state = await page.evaluate(() => window.bellybash.state);
  expect(state === 'playing' || state === 'ended', `the start screen never came (state ${state}): ${lines.slice(-5).join(' | ')}`);
}

// Resolves once the game has stepped `count` more frames: the game's clock is the frames it runs,
// which a loaded machine slows down.
async function waitFrames(page, count) {
  const target = (await page.evaluate(() => window.bellybash.frames)) + count;
  await page.waitForFunction((t) => window.bellybash.frames >= t, target, { timeout: kShowSeconds * 1000 });
}

// Asks `probe` again, a few frames apart, until it returns true or `seconds` have gone by; its
// last answer.
async function waitUntil(page, probe, seconds = kShowSeconds) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    if (await probe()) return true;
    if (Date.now() > deadline) return false;
    await waitFrames(page, 5);
  }
}

async function waitForEnd(page, lines, seconds) {
  await page.waitForFunction(() => window.bellybash.exitCode !== null, null, { timeout: seconds * 1000 }).catch(() => {});
  const code = await page.evaluate(() => window.bellybash.exitCode);
  expect(code === 0, `the game did not end well (exit ${code}): ${lines.slice(-5).join(' | ')}`);
}

function desktopStartScreen() {
  const data = mkdtempSync(join(tmpdir(), 'bellybash-desk-'));
  const shot = join(data, 'start.png');
  try {
    execFileSync('xvfb-run', ['-a', '-s', '-screen 0 540x960x24', desktopGame, '--data-dir', data, '--window',
      `${kDesk.width}x${kDesk.height}`, '--frames', '400', '--screenshot', shot], { stdio: ['ignore', 'ignore', 'pipe'] });
    return readPng(shot);
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

async function holdTouch(cdp, x, y) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
}
async function releaseTouch(cdp) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const server = await serve(webDir);
const profile = freshProfileDir();
try {
  let context = await openProfile(profile.dir, { viewport: kDesk });
  let page = context.pages()[0] || (await context.newPage());
  let lines = collectConsole(page);

  await check('the start screen is drawn and matches the desktop build at 405x720', async () => {
    const desktop = desktopStartScreen();
    await openGame(page, server, '--print-events');
    await waitForStartScreen(page, lines);
    // The screen's pieces pop in over its first second: compared until they have settled.
    let web, difference;
    await waitUntil(page, async () => {
      web = readPng(await page.locator('#canvas').screenshot());
      difference = rmsDifference(blockMeans(web, kCompareBlock), blockMeans(desktop, kCompareBlock));
      return difference <= kStartScreenTolerance;
    });
    console.log(`     root-mean-square difference of ${kCompareBlock}x${kCompareBlock} blocks ${(100 * difference).toFixed(2)} % ` +
      `(at most ${100 * kStartScreenTolerance} %; pixel by pixel ${(100 * rmsDifference(web, desktop)).toFixed(2)} %)`);
    expect(difference <= kStartScreenTolerance, `the page's start screen differs from the desktop's by ${(100 * difference).toFixed(2)} %`);
  });

  await check('a touch tap on TAP TO PLAY starts the run', async () => {
    const at = tapToPlay(kDesk);
    const button = () => page.locator('#canvas').screenshot().then(readPng).then((i) => meanColour(i, Math.round(at.x) - 40, Math.round(at.y) - 10, 80, 20));
    const before = await button();
    expect(before[1] > before[0] + 60, `TAP TO PLAY is not where the layout puts it (colour ${before})`);
    await page.touchscreen.tap(at.x, at.y);
    const soundOn = () => window.bellybash.audioContexts.length > 0 &&
      window.bellybash.audioContexts.every((c) => c.state === 'running');
    const sound = await page.waitForFunction(soundOn, null, { timeout: kShowSeconds * 1000 }).then(() => true, () => false);
    expect(sound, 'the sound did not start on the tap');
    // The start screen goes; a held finger walks the runner down the track.
    let after;
    const gone = await waitUntil(page, async () => {
      after = await button();
      return !(after[1] > after[0] + 60);
    });
    expect(gone, `the start screen is still up after the tap (colour ${after})`);
    const cdp = await context.newCDPSession(page);
    const track = async () => readPng(await page.locator('#canvas').screenshot());
    const standing = await track();
    await holdTouch(cdp, at.x, kDesk.height * 0.7);
    let moved = 0;
    await waitUntil(page, async () => (moved = rmsDifference(standing, await track())) > 0.03);
    await releaseTouch(cdp);
    expect(moved > 0.03, `the view did not move while the finger was held (${(100 * moved).toFixed(2)} %)`);
  });

  await check('the built-in player wins level 1 and the progress is saved in the browser', async () => {
    lines.length = 0;
    await openGame(page, server, '--autoplay --levels 1 --print-events');
    await waitForEnd(page, lines, kLevelSeconds);
    const level = jsonLines(lines, 'level')[0];
    expect(level && level.level === 1 && level.outcome === 'win' && level.coins === 100,
      `no won level 1 with 100 coins: ${JSON.stringify(level)}`);
    await page.waitForFunction(() => window.bellybash.saves > 0, null, { timeout: 5000 });
  });

  // What the page shows as it opens: the level its start screen is for and the stored coins.
  const expectLevel2 = async (when) => {
    lines.length = 0;
    await openGame(page, server, '--print-events --frames 300 --dump-store');
    await waitForEnd(page, lines, 90);
    const started = jsonLines(lines, 'analytics').find((e) => e.name === 'missionStarted');
    expect(started && started.params.missionID === 2, `${when}: the start screen is not level 2's: ${JSON.stringify(started)}`);
    const store = jsonLines(lines).find((j) => 'coins' in j);
    expect(store && store.coins === 100 && store.levelnumber === 2, `${when}: the store has ${JSON.stringify(store)}`);
  };
  await check('after a reload the page shows level 2 with the won coins', () => expectLevel2('after a reload'));

  await check('after closing and reopening the browser the page shows level 2 with the won coins', async () => {
    await context.close();
    context = await openProfile(profile.dir, { viewport: kDesk });
    page = context.pages()[0] || (await context.newPage());
    lines = collectConsole(page);
    await expectLevel2('after a browser restart');
  });

  await check('a second tab is refused while the first one plays', async () => {
    await openGame(page, server);
    await waitForStartScreen(page, lines);
    const second = await context.newPage();
    await openGame(second, server);
    await second.waitForFunction(() => window.bellybash.state !== 'loading', null, { timeout: 20000 });
    const state = await second.evaluate(() => window.bellybash.state);
    const text = await second.locator('#message').innerText();
    expect(state === 'refused' && /already open in another tab/.test(text), `the second tab is ${state}: ${text}`);
    await second.close();
  });

  await check('an option that needs the desktop is refused in the page, in one line', async () => {
    await openGame(page, server, '--headless');
    await page.waitForFunction(() => window.bellybash.exitCode !== null, null, { timeout: 60000 });
    const text = await page.locator('#message').innerText();
    expect(text === '--headless needs the desktop game; a page cannot run it', `the page says: ${text}`);
  });

  await check('the page speaks the language --lang names, and refuses one it has no translation into', async () => {
    await openGame(page, server, '--lang xx');
    await page.waitForFunction(() => window.bellybash.exitCode !== null, null, { timeout: 60000 });
    const text = await page.locator('#message').innerText();
    expect(/^--lang: no translation into 'xx'/.test(text), `the page says: ${text}`);
    lines.length = 0;
    await openGame(page, server, '--lang de');
    await waitForStartScreen(page, lines);
    const warnings = lines.filter((l) => /catalogue|translation/i.test(l));
    expect(warnings.length === 0, `the German catalogue did not load: ${warnings.join(' | ')}`);
  });

  await check('with the network cut after the first visit the page still starts', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => (await caches.keys()).some((k) => k.startsWith('bellybash-')), null, { timeout: 20000 });
    await context.setOffline(true);
    const offline = await context.newPage();
    await page.close();
    const offlineLines = collectConsole(offline);
    await openGame(offline, server, '--print-events');
    await waitForStartScreen(offline, offlineLines);
    await context.setOffline(false);
  });
  await context.close();

  await check('a browser without WebGL2 gets a message saying so', async () => {
    const bare = freshProfileDir();
    const bareContext = await openProfile(bare.dir, { viewport: kDesk, extraArgs: ['--disable-webgl2'] });
    try {
      const p = bareContext.pages()[0] || (await bareContext.newPage());
      await openGame(p, server);
      const state = await p.evaluate(() => window.bellybash.state);
      const text = await p.locator('#message').innerText();
      expect(state === 'no-webgl2' && /needs WebGL 2/.test(text), `the page is ${state}: ${text}`);
    } finally {
      await bareContext.close();
      bare.dispose();
    }
  });

  await check('on a phone (390x844 at 3x, touch) the canvas fills the screen at 2x, a level plays by touch, ' +
    'the progress stays over a reload and offline, and a turn to landscape letterboxes it', async () => {
    const phone = freshProfileDir();
    const phoneContext = await openProfile(phone.dir, {
      viewport: { width: kPhone.width, height: kPhone.height }, deviceScaleFactor: kPhone.scale, isMobile: true, hasTouch: true,
    });
    try {
      const p = phoneContext.pages()[0] || (await phoneContext.newPage());
      const phoneLines = collectConsole(p);
      await openGame(p, server, '--print-events');
      await waitForStartScreen(p, phoneLines);
      const canvas = await p.evaluate(() => [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight]);
      expect(canvas.join() === [780, 1688, 390, 844].join(), `the canvas is ${canvas} (pixels, CSS pixels)`);
      const scroll = await p.evaluate(() => [document.documentElement.scrollHeight <= innerHeight, getComputedStyle(document.body).touchAction]);
      expect(scroll[0] && scroll[1] === 'none', `the page scrolls or pans: ${scroll}`);
      const at = tapToPlay({ width: kPhone.width, height: kPhone.height });
      await p.touchscreen.tap(at.x, at.y);
      await waitFrames(p, 2);
      // The finger stays down, lifted for a few frames about every 40: on the track the runner
      // walks on, in the fight each press is a tap on the bar. Counted in frames, so a loaded
      // machine only makes it slower.
      const cdp = await phoneContext.newCDPSession(p);
      const ended = () => jsonLines(phoneLines, 'analytics').find((e) => e.name === 'missionCompleted' || e.name === 'missionFailed');
      const deadline = Date.now() + kLevelSeconds * 1000;
      while (!ended() && Date.now() < deadline) {
        await holdTouch(cdp, at.x, kPhone.height * 0.7);
        await waitFrames(p, 40);
        await releaseTouch(cdp);
        await waitFrames(p, 3);
      }
      expect(ended(), `the level did not end by touch: ${phoneLines.slice(-4).join(' | ')}`);
      const won = ended().name === 'missionCompleted';
      console.log(`     the level ended: ${ended().name}`);
      // The outcome is written back at once (a save that had begun before it is followed by another).
      const saves = await p.evaluate(() => window.bellybash.saves);
      await p.waitForFunction((n) => window.bellybash.saves >= n + 2, saves, { timeout: kShowSeconds * 1000 });

      // Turned to landscape: a portrait canvas in the middle, at the capped pixel ratio.
      await p.setViewportSize({ width: kPhone.height, height: kPhone.width });
      const cssWidth = Math.round(kPhone.width * 9 / 16);
      const letterboxed = [2 * cssWidth, 2 * kPhone.width, cssWidth, kPhone.width, Math.round((kPhone.height - cssWidth) / 2)].join();
      const turned = () => p.evaluate(() => [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight, canvas.offsetLeft].join());
      await p.waitForFunction((want) => [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight,
        canvas.offsetLeft].join() === want, letterboxed, { timeout: kShowSeconds * 1000 }).catch(() => {});
      expect((await turned()) === letterboxed, `the turned canvas is ${await turned()}, not ${letterboxed}`);
      await p.setViewportSize({ width: kPhone.width, height: kPhone.height });

      // Reloaded, then reloaded with the network cut: the coins the touch play won.
      await p.evaluate(() => navigator.serviceWorker.ready);
      for (const offline of [false, true]) {
        const when = offline ? 'offline' : 'after a reload';
        await phoneContext.setOffline(offline);
        phoneLines.length = 0;
        await openGame(p, server, '--print-events --frames 300 --dump-store');
        await waitForEnd(p, phoneLines, 90);
        // The win screen has paid the coins (the level number moves on with its Next button).
        const store = jsonLines(phoneLines).find((j) => 'played' in j);
        expect(store && (won ? store.coins > 0 : !store.coins), `${when}: the store has ${JSON.stringify(store)} after a ${won ? 'won' : 'lost'} level 1`);
      }
      await phoneContext.setOffline(false);
    } finally {
      await phoneContext.close();
      phone.dispose();
    }
  });
} finally {
  server.stop();
  profile.dispose();
}

if (failures.length) {
  console.log(`test-web: ${failures.length} failed: ${failures.join('; ')}`);
  process.exit(1);
}
console.log('test-web: all passed');
