// The loading screen: the house picture (inline in the page, so it shows at once) with a bar and
// the megabytes that have arrived, of the game's code and its data together. After the first frame,
// the art the first screens do not show.
const Loading = (() => {
  const loaded = { wasm: 0, data: 0 };
  const fill = document.querySelector('#loading .fill');
  const label = document.querySelector('#loading .label');
  const megabytes = (bytes) => (bytes / 1048576).toFixed(1);
  const show = () => {
    const sum = loaded.wasm + loaded.data;
    fill.style.width = `${Math.min(100, (100 * sum) / PAGE_BYTES.total).toFixed(1)}%`;
    label.textContent = `Loading… ${megabytes(sum)} of ${megabytes(PAGE_BYTES.total)} MB`;
  };

  // The game's code, fetched here rather than by the runtime so that its bytes count on the bar.
  async function fetchCounting(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    const reader = response.body.getReader();
    const parts = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      loaded.wasm += value.length;
      show();
    }
    return new Blob(parts).arrayBuffer();
  }

  // rest.json says where each file lies in rest.data; a list that does not fit the data is refused.
  const REST_FILES_MAX = 10000;
  function restFiles(places, size) {
    const files = places?.files;
    if (!Array.isArray(files) || files.length > REST_FILES_MAX) throw new Error('rest.json holds no list of files');
    for (const f of files) {
      const fits = Number.isSafeInteger(f?.start) && Number.isSafeInteger(f?.end) && f.start >= 0 && f.start <= f.end && f.end <= size;
      if (!fits || typeof f.filename !== 'string' || !/^\/art\/[\w./-]+$/.test(f.filename) || f.filename.includes('..'))
        throw new Error(`rest.json: a bad entry ${JSON.stringify(f).slice(0, 120)}`);
    }
    return files;
  }
  const fetched = (url) => fetch(url).then((r) => {
    if (!r.ok) throw new Error(`${url}: ${r.status}`);
    return r;
  });
  // Each file is written where the game opens it, all of them before the game hears of it.
  async function fetchRest() {
    const [places, bytes] = await Promise.all([fetched('rest.json').then((r) => r.json()),
                                               fetched('rest.data').then((r) => r.arrayBuffer())]);
    const data = new Uint8Array(bytes);
    const files = restFiles(places, data.length);
    for (const { filename, start, end } of files) {
      FS.mkdirTree(filename.slice(0, filename.lastIndexOf('/')));
      FS.writeFile(filename, data.subarray(start, end));
    }
    Module.artComplete = true;
    Screen.artArrived();
    // Only now, so the offline copy never competes with the game's own loading for a slow link.
    if ('serviceWorker' in navigator)
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('No offline copy:', e));
  }
  // Without a network and no offline copy yet, the rest comes when the network does.
  function fetchRestUntilDone() {
    fetchRest().catch((e) => {
      console.warn('The rest of the art has not arrived:', e.message);
      window.addEventListener('online', fetchRestUntilDone, { once: true });
    });
  }

  return {
    instantiate(imports, done) {
      fetchCounting('index.wasm')
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => done(result.instance, result.module))
        .catch((e) => {
          label.textContent = 'Larkvane could not load. Check the connection and reload the page.';
          console.error('Loading the game failed:', e);
        });
      return {};
    },
    // The runtime's word on the data package: "Downloading data... (loaded/total)".
    status(text) {
      const counts = /\((\d+)\/(\d+)\)/.exec(text);
      if (!counts) return;
      loaded.data = Number(counts[1]);
      show();
    },
    done() {
      document.getElementById('loading').remove();
      fetchRestUntilDone();
    },
  };
})();
