# The browser build (the `web` preset, emscripten): the standard-library gaps of its libc++
# filled from web/polyfill, the libraries of build/web-deps (scripts/web-deps.sh) found under
# the names the desktop uses, and the catalogue made by a builder that runs on this machine.

add_compile_options(-isystem ${PROJECT_SOURCE_DIR}/web/polyfill)
# the code catches exceptions (the file system, the guarded calls): emscripten's default ignores them
add_compile_options(-fwasm-exceptions)
# clang 14 takes C++20 coroutines from std::experimental (see web/polyfill) and says so each time
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
add_link_options(-fwasm-exceptions)

# Debian's static SDL builds name their targets SDL2::SDL2-static and so on; the layers link
# the plain names. Found here, at the top, the targets are visible to every layer.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
foreach(lib SDL2 SDL2_ttf)
  if(TARGET ${lib}::${lib}-static AND NOT TARGET ${lib}::${lib})
    set_target_properties(${lib}::${lib}-static PROPERTIES IMPORTED_GLOBAL TRUE)
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# Programs run during the build (the catalogue builder) must be native ones.
set(ANIMAL_SWAP_HOST_DBBUILD "" CACHE FILEPATH "A native dbbuild program for cross builds")
if(NOT ANIMAL_SWAP_HOST_DBBUILD)
  message(FATAL_ERROR "The web build needs ANIMAL_SWAP_HOST_DBBUILD: build the native dbbuild "
                      "first (scripts/web.sh does)")
endif()

# Debian's python3, where python3-fonttools is installed (another python3 may come first on PATH).
set(ANIMAL_SWAP_WEB_PYTHON /usr/bin/python3 CACHE FILEPATH "A python3 with fontTools")

# animal_swap_web_program(TARGET): TARGET becomes the page build/web/site/index.html with its
# index.js, index.wasm and index.data (the assets, mounted at /assets), and packs/ with a pack
# of spoken clips per language, fetched on demand. The CJK face is cut to the characters the
# game's texts use (pyftsubset), which keeps the page small.
function(animal_swap_web_program target)
  set(stage ${PROJECT_BINARY_DIR}/stage/assets)
  set(site ${PROJECT_BINARY_DIR}/site)
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
  file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
       ${PROJECT_SOURCE_DIR}/assets/Language/*.mml2)
  set(subset_font ${stage}/fonts/wqy-microhei-subset.ttf)
  file(GLOB voice_folders RELATIVE ${PROJECT_SOURCE_DIR}/assets LIST_DIRECTORIES true
       ${PROJECT_SOURCE_DIR}/assets/sound/voice/*)
  add_custom_command(OUTPUT ${stage}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_BINARY_DIR}/assets ${stage}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${stage}/fonts/wqy-microhei.ttc ${stage}/db/dbPuzzle.rows.sql
            ${stage}/db/dbPuzzle.schema.sql
    # the spoken clips (7.6 MB in four languages) would take the page past its size budget:
    # each language's come as a pack of their own, fetched once the game speaks that language
    COMMAND ${ANIMAL_SWAP_WEB_PYTHON} ${PROJECT_SOURCE_DIR}/web/pack-folders.py ${stage}
            ${site}/packs ${voice_folders}
    COMMAND ${ANIMAL_SWAP_WEB_PYTHON} ${PROJECT_SOURCE_DIR}/web/subset-font.py
            ${PROJECT_SOURCE_DIR}/assets/fonts/wqy-microhei.ttc ${subset_font}
            ${PROJECT_SOURCE_DIR}/assets/db/dbPuzzle.rows.sql ${text_sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${stage}.stamp
    DEPENDS ${asset_files} ${text_sources} catalogue ${PROJECT_SOURCE_DIR}/web/subset-font.py
            ${PROJECT_SOURCE_DIR}/web/pack-folders.py
    COMMENT "Staging the assets of the web page"
    VERBATIM)
  add_custom_target(${target}_assets DEPENDS ${stage}.stamp)
  add_dependencies(${target} ${target}_assets)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=ccall
    # the JavaScript helpers SDL's audio calls (a file: their names begin with a dollar sign)
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-functions.json
    -lidbfs.js "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
    "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/web/shell.html"
    "SHELL:--preload-file ${stage}@/assets")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${PROJECT_SOURCE_DIR}/web/pre.js ${PROJECT_SOURCE_DIR}/web/shell.html
    ${PROJECT_SOURCE_DIR}/web/library-functions.json ${stage}.stamp)
endfunction()

# The standard-library stand-ins checked against the standard's answers, run under node by
# scripts/test-web.sh.
add_executable(polyfill_check ${PROJECT_SOURCE_DIR}/web/polyfill/check/polyfill-check.cpp)
target_link_options(polyfill_check PRIVATE -sENVIRONMENT=node)
