/* libbacktrace's calls for the browser, which has no native stack to read: no state can be
 * made, so callers' names below the first level read as unknown there. */
#pragma once
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif
/* Stays incomplete: callers only pass pointers to it, and here those are null. */
struct backtrace_state;
typedef void (*backtrace_error_callback)(void* data, const char* msg, int errnum);
typedef int (*backtrace_full_callback)(void* data, uintptr_t pc, const char* filename, int lineno,
                                       const char* function);
typedef void (*backtrace_syminfo_callback)(void* data, uintptr_t pc, const char* symname,
                                           uintptr_t symval, uintptr_t symsize);
/* Returns null without calling the error callback, so a caller has to test the result. Being
   static inline, the functions here can be included in several sources without clashing at link
   time. */
static inline struct backtrace_state* backtrace_create_state(const char* filename, int threaded,
                                                             backtrace_error_callback error,
                                                             void* data) {
  (void)filename, (void)threaded, (void)error, (void)data;
  return 0;
}
/* Zero is the result of a walk that ran to its end, here one without frames: callback is never
   called. */
static inline int backtrace_full(struct backtrace_state* state, int skip, backtrace_full_callback callback,
                                 backtrace_error_callback error, void* data) {
  (void)state, (void)skip, (void)callback, (void)error, (void)data;
  return 0;
}
/* Zero means failure in this call, unlike in backtrace_full(). Neither callback runs, so whatever
   the caller set up beforehand stays as it was. */
static inline int backtrace_syminfo(struct backtrace_state* state, uintptr_t pc,
                                    backtrace_syminfo_callback callback,
                                    backtrace_error_callback error, void* data) {
  (void)state, (void)pc, (void)callback, (void)error, (void)data;
  return 0;
}
#ifdef __cplusplus
}
#endif
