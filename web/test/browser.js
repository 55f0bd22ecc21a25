// Shared by the web tests and the web benchmark: serves build/web on 127.0.0.1 and starts Debian's
// Chromium (found on PATH, or CHROMIUM) headless through playwright-core.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error('no chromium on PATH (install it with scripts/install-deps.sh web, or set CHROMIUM)');
}

// Serves `folder` on 127.0.0.1 at a free port; resolves to { url, stop }.
export function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '0', '--directory', folder],
      { stdio: ['ignore', 'pipe', 'pipe'] });
    let seen = '';
    const onText = (chunk) => {
      seen += chunk;
      const m = seen.match(/port (\d+)/);
      if (m) resolve({ url: `http://127.0.0.1:${m[1]}/`, stop: () => server.kill() });
    };
    server.stdout.on('data', onText);
    server.stderr.on('data', () => {});
    server.on('exit', (code) => reject(new Error('the web server stopped (' + code + '): ' + seen)));
  });
}

// The flags that let Chromium run in a closed sandbox and draw WebGL2 without a GPU.
export function chromiumArgs() {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root without
  return args;
}

// A browser on a profile folder of its own, kept until `dispose` (closing and reopening it on the
// same folder is a browser restart). Options: viewport, deviceScaleFactor, hasTouch, isMobile,
// extraArgs (more Chromium flags).
export async function openProfile(profileDir, options = {}) {
  return chromium.launchPersistentContext(profileDir, {
    executablePath: findChromium(),
    headless: true,
    args: chromiumArgs().concat(options.extraArgs || []),
    viewport: options.viewport || { width: 405, height: 720 },
    deviceScaleFactor: options.deviceScaleFactor || 1,
    hasTouch: options.hasTouch ?? true,
    isMobile: options.isMobile ?? false,
  });
}

export function freshProfileDir() {
  const dir = mkdtempSync(join(tmpdir(), 'bellybash-web-'));
  return { dir, dispose: () => rmSync(dir, { recursive: true, force: true }) };
}

// What a page printed, for the checks and for a failure's message.
export function collectConsole(page) {
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message + ' ' + (e.stack || '')));
  return lines;
}
