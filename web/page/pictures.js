// The pictures the game asks for ahead of a tap: read from the game's files, decoded by the
// picture worker (page/decoder.js) and written into the game's memory between frames, so a tap
// only copies them into textures. Without a worker the game decodes as it draws.
const Pictures = (() => {
  const TYPES = { webp: 'image/webp', png: 'image/png' };
  const asked = new Map();  // id -> the game's loader waiting for it
  let worker = null;

  function answer({ data: { id, width, height, opaque, pixels, error } }) {
    const loader = asked.get(id);
    asked.delete(id);
    if (loader === undefined) return;  // forgotten meanwhile
    if (error !== undefined) {
      console.warn(`The picture worker could not decode a picture (${error}); the game decodes it itself`);
      Module._lv_picture_failed(loader, id);
      return;
    }
    const at = Module._lv_picture_pixels(loader, id, width, height);
    if (at === 0) return;  // no longer wanted, or not a size the game takes
    HEAPU8.set(new Uint8Array(pixels), at);
    Module._lv_picture_ready(loader, id, opaque ? 1 : 0);
  }

  function start() {
    if (worker === null && typeof Worker !== 'undefined' && typeof OffscreenCanvas !== 'undefined') {
      worker = new Worker('page/decoder.js');
      worker.onmessage = answer;
    }
    return worker;
  }

  return {
    decode(loader, id, file, bgra) {
      const type = TYPES[file.slice(file.lastIndexOf('.') + 1)];
      let bytes = null;
      try {
        if (type !== undefined && start() !== null) bytes = FS.readFile(file);
      } catch (e) {
        console.warn(`${file}: ${e.message ?? e}`);
      }
      if (bytes === null) {
        Module._lv_picture_failed(loader, id);
        return;
      }
      asked.set(id, loader);
      worker.postMessage({ id, bytes, type, bgra }, [bytes.buffer]);
    },
    forget(loader) {
      for (const [id, waiting] of asked) if (waiting === loader) asked.delete(id);
    },
  };
})();
