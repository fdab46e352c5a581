// The page's picture worker: decodes a picture file with the browser's own decoder, off the page's
// thread, into tightly packed RGBA rows (BGRA when asked), and says whether every pixel is opaque.
onmessage = async ({ data: { id, bytes, type, bgra } }) => {
  try {
    const bitmap = await createImageBitmap(new Blob([bytes], { type }),
                                           { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
    const { width, height } = bitmap;
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    const pixels = context.getImageData(0, 0, width, height).data;
    let opaque = true;
    for (let i = 0; i < pixels.length; i += 4) {
      if (pixels[i + 3] !== 255) opaque = false;
      if (bgra) {
        const red = pixels[i];
        pixels[i] = pixels[i + 2];
        pixels[i + 2] = red;
      }
    }
    postMessage({ id, width, height, opaque, pixels: pixels.buffer }, [pixels.buffer]);
  } catch (e) {
    postMessage({ id, error: String(e) });
  }
};
