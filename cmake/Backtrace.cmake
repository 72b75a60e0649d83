# libbacktrace, the stack reader that ships with GCC itself (libgcc-12-dev, which every GCC
# install has): names the calls on the stack, inlined ones included, from the program's debug
# line tables. Linked statically, so the program gains no runtime dependency. The browser build
# has no native stack: its stand-in header (web/polyfill/backtrace.h) makes no state.
if(EMSCRIPTEN)
  add_library(Backtrace::Backtrace INTERFACE IMPORTED)
  return()
endif()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a
                OUTPUT_VARIABLE BACKTRACE_LIBRARY OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(BACKTRACE_LIBRARY "${BACKTRACE_LIBRARY}" REALPATH)
get_filename_component(backtrace_dir "${BACKTRACE_LIBRARY}" DIRECTORY)
if(NOT EXISTS "${BACKTRACE_LIBRARY}" OR NOT EXISTS "${backtrace_dir}/include/backtrace.h")
  message(FATAL_ERROR "libbacktrace.a and backtrace.h not found beside the compiler's own "
                      "libraries (Debian: libgcc-12-dev)")
endif()
add_library(Backtrace::Backtrace STATIC IMPORTED)
set_target_properties(Backtrace::Backtrace PROPERTIES IMPORTED_LOCATION "${BACKTRACE_LIBRARY}")
# Its two headers live among the compiler's private ones; a copy of just those two keeps the
# rest of that folder (the compiler's own stddef.h and others) out of the include path.
set(backtrace_include "${CMAKE_BINARY_DIR}/backtrace-include")
foreach(header backtrace.h backtrace-supported.h)
  configure_file("${backtrace_dir}/include/${header}" "${backtrace_include}/${header}" COPYONLY)
endforeach()
target_include_directories(Backtrace::Backtrace INTERFACE "${backtrace_include}")
