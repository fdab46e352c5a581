#pragma once
// How the process keeps the memory of large pictures.

namespace lv {

// Full-screen pictures pass through large, short-lived buffers while they are decoded and scaled.
// A fixed threshold keeps those in mappings of their own that go back to the system when freed;
// glibc's sliding one would move them to the heap and keep it at its peak. Call once at start.
void keepLargeBuffersMapped();

}  // namespace lv
