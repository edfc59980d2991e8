'use strict';
// The page around the game: the loading screen with its progress bar, the saves folder on
// IndexedDB (read in before the game starts), one page per browser (a second tab says so),
// full screen and landscape on the first tap, no page gestures while playing, the service
// worker that keeps the page playable offline, and window.korvane for tests.
(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const status = document.getElementById('status');

  function show(text, share) {
    status.textContent = text;
    if (share !== undefined) fill.style.width = Math.round(Math.min(1, share) * 100) + '%';
    loading.hidden = false;
  }

  // The page never scrolls, zooms, selects or opens its menu under the player's fingers.
  for (const type of ['touchmove', 'gesturestart', 'contextmenu', 'dblclick', 'selectstart'])
    document.addEventListener(type, (e) => e.preventDefault(), { passive: false });

  // The first tap takes the whole screen, turned landscape where the phone allows it.
  function firstTap() {
    for (const type of ['touchend', 'mousedown']) window.removeEventListener(type, firstTap, true);
    const root = document.documentElement;
    if (!root.requestFullscreen || document.fullscreenElement) return;
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock
        ? screen.orientation.lock('landscape') : undefined)
      .catch(() => {});
  }
  for (const type of ['touchend', 'mousedown']) window.addEventListener(type, firstTap, true);

  const korvane = window.korvane = {
    ready: false,        // the first frame was drawn
    readyAt: 0,          // its time (performance.now())
    ended: '',           // why the game ended, once it has
    savesWritten: 0,     // how many times the saves were written to IndexedDB
    // Runs one automation line on the game and returns what it printed.
    command(line) { return Module.ccall('korvane_command', 'string', ['string'], [line]); },
  };

  const Module = window.Module = {
    canvas,
    preRun: [function () {
      FS.mkdir('/saves');
      FS.mount(IDBFS, {}, '/saves');
      Module.addRunDependency('saves');
      FS.syncfs(true, (error) => {
        if (error) console.error('korvane: the saves could not be read from IndexedDB', error);
        Module.removeRunDependency('saves');
      });
    }],
    // emscripten reports the data download as "... (done/total)".
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) show('Loading… ' + Math.round((100 * m[1]) / m[2]) + '%', m[1] / m[2]);
    },
    onGameMessage(kind, text) {
      if (kind === 'ready') {
        korvane.ready = true;
        korvane.readyAt = performance.now();
        fill.style.width = '100%';
        loading.hidden = true;
      } else if (kind === 'end') {
        korvane.ended = text;
        show(text === 'quit' ? 'Thanks for playing. Reload the page to play again.' : 'The game stopped: ' + text);
      } else {
        for (const line of text.split('\n')) if (line) (kind === 'err' ? console.warn : console.log)(line);
      }
    },
    onSavesWritten() { korvane.savesWritten += 1; },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => show('The game stopped: ' + what),
  };

  // A hidden page writes its saves (the browser may drop it) and the game pauses itself.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden && Module._korvane_page_hidden) Module._korvane_page_hidden();
  });

  function start() {
    show('Loading…', 0);
    const script = document.createElement('script');
    script.src = 'korvane.js';
    script.onerror = () => show('The game could not be downloaded. Check the connection and reload.');
    document.body.appendChild(script);
  }

  // One page per store: the browser's lock is held for the page's life.
  if (navigator.locks) {
    navigator.locks.request('korvane-saves', { ifAvailable: true }, (lock) => {
      if (!lock) {
        show('Korvane is already open in another tab of this browser. Close it there to play here.');
        return undefined;
      }
      start();
      return new Promise(() => {});
    });
  } else {
    start();
  }

  if ('serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register('sw.js').catch(() => {});
})();
