// make bench-web: prints one JSON object with the web build's download sizes (gzip and brotli),
// the time from page load to the start screen, and the main thread's milliseconds per frame in a
// run and a fight in headless Chromium, beside the desktop build's frame at the same size under
// Xvfb. Usage: node bench-web.mjs WEB_DIR DESKTOP_BELLYBASH
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { freshProfileDir, openProfile, serve } from './browser.js';

const [webDir, desktopGame] = process.argv.slice(2);
if (!webDir || !desktopGame) {
  console.error('usage: node bench-web.mjs WEB_DIR DESKTOP_BELLYBASH');
  process.exit(2);
}
const kSize = { width: 405, height: 720 };
const kFrames = 900;
const kSkipFrames = 60;  // the first scene's build and the first shader compiles
const kLoadRounds = 3;

const mb = (bytes) => Math.round(bytes / 1e3) / 1e3;  // MB, 10^6 bytes, to the kB
const round = (x, digits = 2) => Math.round(x * 10 ** digits) / 10 ** digits;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(q * xs.length))];

function compressed(path) {
  const bytes = readFileSync(path);
  return {
    raw: bytes.length,
    gzip: gzipSync(bytes, { level: 9 }).length,
    brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
  };
}

// Every request of a first visit on an empty profile, the service worker's caching included.
async function firstVisit(server) {
  const profile = freshProfileDir();
  const context = await openProfile(profile.dir, { viewport: kSize });
  const requested = [];
  context.on('request', (r) => requested.push(new URL(r.url()).pathname.replace(/^\//, '') || 'index.html'));
  const page = context.pages()[0] || (await context.newPage());
  await page.goto(server.url);
  await page.waitForFunction(() => window.bellybash.startScreenMs !== null, null, { timeout: 90000 });
  // The worker is active once its copy of the build is whole.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.close();
  profile.dispose();
  return { requested };
}

// ms from the page's navigation to the game running (files and progress loaded) and to the start
// screen (after the game's own 2.5 s splash and 1 s loading screen): on an empty profile, then
// from the offline copy.
async function loadTimes(server) {
  const cold = { running: [], start: [] }, warm = { running: [], start: [] };
  for (let i = 0; i < kLoadRounds; i++) {
    const profile = freshProfileDir();
    const context = await openProfile(profile.dir, { viewport: kSize });
    const page = context.pages()[0] || (await context.newPage());
    for (const into of [cold, warm]) {
      await page.goto(server.url);
      await page.waitForFunction(() => window.bellybash.startScreenMs !== null, null, { timeout: 90000 });
      const t = await page.evaluate(() => [window.bellybash.loadedMs, window.bellybash.startScreenMs]);
      into.running.push(t[0]);
      into.start.push(t[1]);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(async () => (await caches.keys()).some((k) => k.startsWith('bellybash-')), null,
        { timeout: 30000 });
    }
    await context.close();
    profile.dispose();
  }
  const summary = (t) => ({ gameRunningMs: Math.round(median(t.running)), startScreenMs: Math.round(median(t.start)) });
  return { firstVisit: summary(cold), fromOfflineCopy: summary(warm), rounds: kLoadRounds };
}

// The main thread's ms in each game frame of `args`, as the page collects them.
async function webFrames(server, args, viewport = kSize, scale = 1) {
  const profile = freshProfileDir();
  const context = await openProfile(profile.dir, { viewport, deviceScaleFactor: scale });
  const page = context.pages()[0] || (await context.newPage());
  await page.addInitScript(() => {
    const arm = () => (window.bellybash ? (window.bellybash.frameTimes = []) : setTimeout(arm, 0));
    arm();
  });
  await page.goto(server.url + 'index.html?args=' + encodeURIComponent(args));
  await page.waitForFunction(() => window.bellybash.exitCode !== null, null, { timeout: 300000 });
  const times = (await page.evaluate(() => window.bellybash.frameTimes)).slice(kSkipFrames);
  await context.close();
  profile.dispose();
  return { medianMs: round(median(times)), p95Ms: round(quantile(times, 0.95)), frames: times.length };
}

function desktopStats(args) {
  const data = mkdtempSync(join(tmpdir(), 'bellybash-bench-'));
  try {
    // The statistics line comes on stderr when the window closes.
    const result = spawnSync('xvfb-run', ['-a', '-s', '-screen 0 540x960x24', desktopGame, '--data-dir', data,
      '--window', `${kSize.width}x${kSize.height}`, ...args.split(' ')],
    { env: { ...process.env, BELLYBASH_FRAME_STATS: '1' }, stdio: ['ignore', 'ignore', 'pipe'], encoding: 'utf8' });
    const line = (result.stderr || '').split('\n').find((l) => l.includes('"frameStats"'));
    if (result.status !== 0 || !line) throw new Error('the desktop run failed: ' + result.stderr);
    const s = JSON.parse(line);
    return { medianMainThreadMs: round(s.medianMainThreadMsPerFrame), p95MainThreadMs: round(s.p95MainThreadMsPerFrame),
      medianProcessCpuMs: round(s.medianCpuMsPerFrame), p95ProcessCpuMs: round(s.p95CpuMsPerFrame), frames: s.frames };
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

const server = await serve(webDir);
try {
  const files = Object.fromEntries(readdirSync(webDir).map((f) => [f, compressed(join(webDir, f))]));
  const visit = await firstVisit(server);
  const sum = (kind, names) => names.reduce((total, n) => total + (files[n] ? files[n][kind] : 0), 0);
  const unique = [...new Set(visit.requested)];
  const run = '--scene 2 --autoplay --frames ' + kFrames;
  const fight = '--scene 14 --autoplay --frames ' + kFrames;
  const report = {
    sizesMB: 'MB of 10^6 bytes; brotli at quality 11 and gzip at level 9, as a static host would send them',
    wasm: { rawMB: mb(files['bellybash.wasm'].raw), brotliMB: mb(files['bellybash.wasm'].brotli),
      gzipMB: mb(files['bellybash.wasm'].gzip), goalMB: 1.0, goalCompression: 'brotli' },
    firstVisit: { files: unique.length, requests: visit.requested.length, brotliMB: mb(sum('brotli', unique)),
      gzipMB: mb(sum('gzip', unique)), rawMB: mb(sum('raw', unique)), goalMB: 1.5,
      note: 'each file counted once; the service worker fetches the same files again into its copy' },
    loadToStartScreen: await loadTimes(server),
    frameMs: {
      measure: 'main-thread ms per game frame (the frame step: input, game, and its WebGL calls), median and 95th ' +
        'percentile; desktop: the same build of the game in its window at the same size under Xvfb (Mesa llvmpipe), ' +
        'main thread and whole process (the rasteriser\'s threads included)',
      size: `${kSize.width}x${kSize.height}`,
      web: { run: await webFrames(server, run), fight: await webFrames(server, fight) },
      webPhone: { size: '390x844 at 3x (canvas 780x1688)', run: await webFrames(server, run, { width: 390, height: 844 }, 3) },
      desktop: { run: desktopStats(run), fight: desktopStats(fight) },
    },
  };
  console.log(JSON.stringify(report, null, 2));
} finally {
  server.stop();
}
