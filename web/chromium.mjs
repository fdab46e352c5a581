// Chromium refuses its sandbox to root; anyone else keeps it.
export const sandboxArgs = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
