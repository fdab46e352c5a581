// The loading screen: the house picture (inline in the page, so it shows at once) with a bar and
// the megabytes that have arrived, of the game's code and its data together.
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
      // Only now, so the offline copy never competes with the first load for a slow link.
      if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('sw.js').catch((e) => console.warn('No offline copy:', e));
    },
  };
})();
