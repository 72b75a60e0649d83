// <execinfo.h> for the browser, which has no native stack to walk: backtrace() finds no
// frames, so callers' names read as unknown there.
#pragma once
#ifdef __cplusplus
extern "C" {
#endif
static inline int backtrace(void** buffer, int size) {
  (void)buffer;
  (void)size;
  return 0;
}
static inline char** backtrace_symbols(void* const* buffer, int size) {
  (void)buffer;
  (void)size;
  return 0;
}
#ifdef __cplusplus
}
#endif
