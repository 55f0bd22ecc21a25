// The page around the game: fits the canvas to the screen, downloads the build with a progress
// bar, keeps the saved progress in the browser (IndexedDB through the file system's IDBFS),
// guards it against a second tab, unlocks sound on the first touch, and starts the game with the
// arguments of the address (index.html?args=--autoplay%20--levels%201).
'use strict';

(() => {
  const build = self.BELLYBASH_BUILD;  // build-info.js: the version and the files with their sizes
  const kPortrait = 9 / 16;             // widest shape of the canvas; wider screens letterbox it
  const kMaxPixelRatio = 2;             // a 3x phone draws at 2x: 4x the pixels of 1x, not 9x
  const kSaveEveryMs = 1000;
  const kDataDir = '/data';

  const canvas = document.getElementById('canvas')  // SDL finds it by this id;
  const cover = document.getElementById('cover');
  const bar = document.getElementById('bar');
  const message = document.getElementById('message');

  // What the page reports, for its tests and benchmarks as much as for a curious developer.
  const page = (window.bellybash = {
    state: 'loading',  // loading, playing, ended, refused, failed, no-webgl2
    exitCode: null,
    loadedMs: null,        // files downloaded, progress loaded
    startScreenMs: null,   // the first level's start screen drawn
    frames: 0,             // game frames stepped, for waits that count frames rather than time
    saves: 0,
    lastSaveMs: null,
    saveErrors: 0,
    frameTimes: null,      // set to [] to collect the ms of each game frame on the main thread
    audioContexts: [],
    lines: [],             // what the game printed
  });

  function show(text, withBar) {
    cover.hidden = false;
    bar.hidden = !withBar;
    message.textContent = text;
  }

  function refuse(state, text) {
    page.state = state;
    show(text, false);
  }

  // ---- Canvas: portrait, the whole screen on a phone, letterboxed on a landscape screen ----
  function fitCanvas() {
    const viewW = window.innerWidth, viewH = window.innerHeight;
    const cssW = Math.min(viewW, Math.round(viewH * kPortrait)), cssH = viewH;
    canvas.style.width = cssW + 'px';
    canvas.style.height = cssH + 'px';
    canvas.style.left = Math.round((viewW - cssW) / 2) + 'px';
    canvas.style.top = '0px';
    const ratio = Math.min(window.devicePixelRatio || 1, kMaxPixelRatio);
    const w = Math.max(1, Math.round(cssW * ratio)), h = Math.max(1, Math.round(cssH * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
  }
  fitCanvas();
  window.addEventListener('resize', fitCanvas);
  window.addEventListener('orientationchange', fitCanvas);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fitCanvas);
  // A pinch or a double tap never zooms the page (iOS ignores user-scalable=no).
  document.addEventListener('gesturestart', (e) => e.preventDefault());
  document.addEventListener('dblclick', (e) => e.preventDefault());

  if (!document.createElement('canvas').getContext('webgl2')) {
    refuse('no-webgl2', 'Belly Bash needs WebGL 2, which this browser does not offer (or has turned off). ' +
      'Open the game in an up-to-date Chrome, Edge, Firefox or Safari, with hardware acceleration on.');
    return;
  }

  // ---- Sound: a browser starts audio only after a gesture; the first tap resumes it ----
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    const Tracked = function (...args) {
      const context = new NativeAudioContext(...args);
      page.audioContexts.push(context);
      return context;
    };
    Tracked.prototype = NativeAudioContext.prototype;
    window.AudioContext = Tracked;
    if (window.webkitAudioContext) window.webkitAudioContext = Tracked;
  }
  function unlockSound() {
    for (const context of page.audioContexts) if (context.state === 'suspended') context.resume();
  }
  for (const type of ['pointerdown', 'touchend', 'keydown', 'click'])
    window.addEventListener(type, unlockSound, { capture: true, passive: true });

  // ---- Saved progress: IDBFS on the data folder, written back often ----
  let saving = false, saveAgain = false, mounted = false;
  function saveProgress() {
    if (!mounted) return;
    if (saving) {
      saveAgain = true;
      return;
    }
    saving = true;
    const started = performance.now();
    Module.FS.syncfs(false, (error) => {
      saving = false;
      page.lastSaveMs = performance.now() - started;
      if (error) {
        page.saveErrors++;
        console.error('bellybash: the progress could not be saved in the browser: ' + error);
      } else {
        page.saves++;
      }
      if (saveAgain) {
        saveAgain = false;
        saveProgress();
      }
    });
  }
  function loadProgress() {
    Module.FS.mkdir(kDataDir);
    Module.FS.mount(Module.IDBFS, {}, kDataDir);
    Module.addRunDependency('saved-progress');
    Module.FS.syncfs(true, (error) => {
      if (error) console.error('bellybash: the saved progress could not be read: ' + error);
      mounted = true;
      Module.removeRunDependency('saved-progress');
    });
  }
  setInterval(saveProgress, kSaveEveryMs);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') saveProgress();
  });
  window.addEventListener('pagehide', saveProgress);

  // ---- Downloads, with one bar for all of them ----
  async function downloadAll(names) {
    const sizes = names.map((name) => build.files[name] || 0);
    const total = sizes.reduce((a, b) => a + b, 0) || 1;
    const got = names.map(() => 0);
    const progress = () => {
      const done = got.reduce((a, b) => a + b, 0);
      bar.firstElementChild.style.width = Math.min(100, (100 * done) / total).toFixed(1) + '%';
    };
    return Promise.all(names.map(async (name, i) => {
      const response = await fetch(name);
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      const reader = response.body.getReader();
      const chunks = [];
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        chunks.push(value);
        got[i] += value.length;
        progress();
      }
      const bytes = new Uint8Array(got[i]);
      let at = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
      }
      return bytes.buffer;
    }));
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(src + ' did not load'));
      document.body.appendChild(script);
    });
  }

  function print(text, toError) {
    page.lines.push(text);
    (toError ? console.error : console.log)(text);
  }

  async function start() {
    show('Loading...', true);
    const args = (new URLSearchParams(location.search).get('args') || '').split(/\s+/).filter(Boolean);
    const [wasm, data] = await downloadAll(['bellybash.wasm', 'bellybash.data']);
    window.Module = {
      canvas,
      arguments: args,
      wasmBinary: wasm,
      getPreloadedPackage: () => data,
      preRun: [loadProgress],
      print: (text) => print(text, false),
      printErr: (text) => print(text, true),
      onRuntimeInitialized: () => {
        page.loadedMs = performance.now();
        page.state = 'playing';
        cover.hidden = true;
        canvas.focus();
      },
      onAbort: (what) => refuse('failed', 'Belly Bash stopped: ' + what + '. Reload the page to play again.'),
      // The game's calls into the page (app/web/browser/PageBridge.cpp).
      bellybashPage: {
        saveProgress,
        frameDone: (ms) => {
          page.frames++;
          if (page.frameTimes) page.frameTimes.push(ms);
        },
        startScreenShown: () => {
          if (page.startScreenMs === null) page.startScreenMs = performance.now();
        },
        gameEnded: (code) => {
          page.exitCode = code;
          saveProgress();
          if (page.state === 'refused' || page.state === 'failed') return;
          page.state = 'ended';
          // A bad option or a failed run says why in the page, not only in the console.
          const why = page.lines.filter((l) => l.startsWith('bellybash: ')).pop();
          if (code !== 0) refuse('failed', why ? why.slice('bellybash: '.length) : 'Belly Bash stopped (exit ' + code + ').');
        },
      },
    };
    await loadScript('bellybash.js');
  }

  // ---- One tab plays on the saved progress; another is refused while it is open ----
  function withProgressLock(play) {
    if (!navigator.locks) return play();  // no Web Locks: nothing to guard with
    navigator.locks.request('bellybash-progress', { ifAvailable: true }, (lock) => {
      if (!lock) {
        refuse('refused', 'Belly Bash is already open in another tab or window. Play there, or close it ' +
          'and this page starts by itself: two games on the same progress would overwrite each other.');
        // Starts as soon as the other tab lets go.
        navigator.locks.request('bellybash-progress', () => location.reload());
        return undefined;
      }
      play().catch((error) => refuse('failed', 'Belly Bash could not load: ' + error.message));
      return new Promise(() => {});  // held for as long as the page lives
    });
    return undefined;
  }

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((error) =>
      console.warn('bellybash: no offline copy (' + error.message + ')'));
  }
  withProgressLock(start);
})();
