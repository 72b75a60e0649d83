// Runs in the page before the game's main(): the data folder /data lives in IndexedDB (read
// back before the game starts, written through by Module.animalSwapPersist after every save),
// the game draws into #canvas, and sound starts with the first touch or key, as browsers ask.
Module.canvas = document.getElementById('canvas');
// A few options may come with the page's query: ?language=ja&seed=3&dev gives
// --language ja --seed 3 --dev. The folders are the page's own and cannot be changed.
// The page draws with SDL's software renderer unless ?renderer=accelerated asks for WebGL: the
// same pixels as the desktop's, and no shader compiling on machines without a GPU.
Module.arguments = ['--data-dir', '/data', '--assets-dir', '/assets'];
(function () {
  const allowed = { language: true, seed: true, scene: true, renderer: true, dev: false };
  const query = new URLSearchParams(location.search);
  if (!query.has('renderer')) Module.arguments.push('--renderer', 'software');
  query.forEach(function (value, key) {
    if (!(key in allowed)) return;
    Module.arguments.push('--' + key);
    if (allowed[key]) Module.arguments.push(value);
  });
})();
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('saved-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('animal-swap: cannot read the saved progress: ' + err);
    removeRunDependency('saved-data');
  });
});

// One write-through at a time; a save that comes while one runs is written right after it.
(function () {
  let running = false;
  let again = false;
  let settled = [];
  Module.animalSwapPersist = function () {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error('animal-swap: cannot keep the progress: ' + err);
      if (again) {
        again = false;
        Module.animalSwapPersist();
      } else {
        const waiting = settled;
        settled = [];
        waiting.forEach(function (resolve) { resolve(!err); });
      }
    });
  };
  // For tests and for leaving the page: resolves once everything saved is in IndexedDB.
  Module.animalSwapPersisted = function () {
    return new Promise(function (resolve) {
      settled.push(resolve);
      Module.animalSwapPersist();
    });
  };
  addEventListener('pagehide', function () { Module.animalSwapPersist(); });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.animalSwapPersist();
  });
})();

Module.onRuntimeInitialized = function () {
  const status = document.getElementById('status');
  if (status) status.remove();
  Module.canvas.focus();
};

// Browsers keep an audio context suspended until the page is touched.
(function () {
  const resume = function () {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
  };
  ['pointerdown', 'keydown', 'touchend'].forEach(function (type) {
    addEventListener(type, resume, { capture: true });
  });
})();

// Folders of assets the first load leaves out (each language's spoken clips) come as one pack
// each (web/pack-folders.py), fetched when the game asks for the folder, once the first frame
// is up so that the first load stays quick, and written into /assets, where the game finds them.
(function () {
  const fetches = {};
  const afterFirstFrame = () => new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(resolve));
  });
  const unpack = (folder, buffer) => {
    const view = new DataView(buffer);
    if (buffer.byteLength < 8 || view.getUint32(0) !== 0x4153504b) throw new Error('not a pack');
    const indexLength = view.getUint32(4, true);
    const index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 8, indexLength)));
    FS.mkdirTree('/assets/' + folder);
    let at = 8 + indexLength;
    for (const file of index) {
      FS.writeFile('/assets/' + folder + '/' + file.name, new Uint8Array(buffer, at, file.size));
      at += file.size;
    }
  };
  Module.animalSwapFetchAssets = function (folder) {
    if (fetches[folder]) return;
    fetches[folder] = afterFirstFrame()
      .then(() => fetch('packs/' + folder.replace(/\//g, '-') + '.pack'))
      .then((response) => {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.arrayBuffer();
      })
      .then((buffer) => { unpack(folder, buffer); return true; })
      .catch((err) => {
        console.warn('animal-swap: the assets of ' + folder + ' are not there: ' + err);
        return false;
      });
  };
  // For tests: resolves once the folder asked for is in place (false when it could not be).
  Module.animalSwapAssetsFetched = (folder) => fetches[folder] || Promise.resolve(false);
})();

// The player's own photos: files picked with the page's file input (opened by the game's "add
// photos" button through Module.animalSwapPickFiles) or dropped anywhere on the page are
// written under /tmp/picked and handed to the game as one file drop, which imports them as on
// the desktop. Only the latest batch is kept there: the game has copied the earlier ones.
(function () {
  const folder = '/tmp/picked';
  let batches = 0;
  const handOver = async function (files) {
    if (!files.length || !Module.calledRun) return;
    if (FS.analyzePath(folder).exists) {
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const batch = folder + '/' + name;
        for (const file of FS.readdir(batch)) if (file !== '.' && file !== '..') FS.unlink(batch + '/' + file);
        FS.rmdir(batch);
      }
    }
    const batch = folder + '/' + (++batches);
    FS.mkdirTree(batch);
    const paths = [];
    for (const file of files) {
      const path = batch + '/' + file.name.replace(/[\/\n]/g, '_');
      FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
      paths.push(path);
    }
    Module.ccall('animal_swap_drop_files', null, ['string'], [paths.join('\n')]);
  };
  Module.animalSwapPickFiles = function (accept) {
    const input = document.getElementById('photo-picker');
    if (!input) return;
    input.accept = accept;
    input.value = '';
    input.onchange = function () { handOver(Array.from(input.files)); };
    input.click();
  };
  addEventListener('dragover', function (e) { e.preventDefault(); });
  addEventListener('drop', function (e) {
    e.preventDefault();
    handOver(Array.from(e.dataTransfer ? e.dataTransfer.files : []));
  });
})();
