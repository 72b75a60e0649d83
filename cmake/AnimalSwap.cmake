# Shared build helpers: warnings, sanitizers, and the one-call declaration of a layer,
# its tests and its benchmarks. Sources are picked up by folder, so adding a file needs no
# CMake edit; a layer states only what it links.

if(ANIMAL_SWAP_SANITIZE AND ANIMAL_SWAP_TSAN)
  message(FATAL_ERROR "ANIMAL_SWAP_SANITIZE and ANIMAL_SWAP_TSAN cannot be built together")
endif()
# The sanitizers every target is compiled and linked with (none by default).
set(ANIMAL_SWAP_SANITIZER_COMPILE_OPTIONS "")
set(ANIMAL_SWAP_SANITIZER_LINK_OPTIONS "")
if(ANIMAL_SWAP_SANITIZE)
  set(ANIMAL_SWAP_SANITIZER_COMPILE_OPTIONS -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=undefined)
  set(ANIMAL_SWAP_SANITIZER_LINK_OPTIONS -fsanitize=address,undefined)
elseif(ANIMAL_SWAP_TSAN)
  set(ANIMAL_SWAP_SANITIZER_COMPILE_OPTIONS -fsanitize=thread -fno-omit-frame-pointer)
  set(ANIMAL_SWAP_SANITIZER_LINK_OPTIONS -fsanitize=thread)
endif()

function(animal_swap_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra ${ANIMAL_SWAP_SANITIZER_COMPILE_OPTIONS})
  target_link_options(${target} PRIVATE ${ANIMAL_SWAP_SANITIZER_LINK_OPTIONS})
endfunction()

# animal_swap_layer(NAME [DIR folder] [EXCLUDE regex] [LINKS target...]): a static library from
# every .cpp below src/DIR (default src/NAME) whose path does not match EXCLUDE, with src/ as
# the include root ("library/convert/CConvert.h").
function(animal_swap_layer name)
  cmake_parse_arguments(ARG "" "DIR;EXCLUDE" "LINKS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${name})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${ARG_DIR}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    animal_swap_options(${name})
    target_link_options(${name} INTERFACE ${ANIMAL_SWAP_SANITIZER_LINK_OPTIONS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# animal_swap_tests(LAYER [LINKS target...]): one GoogleTest program per layer from every
# .cpp below tests/LAYER; each test case is registered with CTest.
function(animal_swap_tests layer)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${layer}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${layer}_tests ${sources})
  target_include_directories(${layer}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${layer}_tests PRIVATE ${layer} ${ARG_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${layer}_tests PRIVATE
    ANIMAL_SWAP_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ANIMAL_SWAP_BINARY_DIR="${PROJECT_BINARY_DIR}")
  animal_swap_options(${layer}_tests)
  gtest_discover_tests(${layer}_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# animal_swap_e2e_tests(NAME [LINKS target...] [DEPENDS target...]): one GoogleTest program,
# e2e_NAME_tests, of every .cpp below tests/e2e/NAME, running the whole game headless; DEPENDS
# names what the runs need built first (targets that do not exist are skipped).
function(animal_swap_e2e_tests name)
  cmake_parse_arguments(ARG "" "" "LINKS;DEPENDS" ${ARGN})
  set(target e2e_${name}_tests)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/e2e/${name}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE game ${ARG_LINKS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    ANIMAL_SWAP_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ANIMAL_SWAP_BINARY_DIR="${PROJECT_BINARY_DIR}")
  animal_swap_options(${target})
  foreach(dependency ${ARG_DEPENDS})
    if(TARGET ${dependency})
      add_dependencies(${target} ${dependency})
    endif()
  endforeach()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# animal_swap_benchmarks(LAYER [LINKS target...]): one Google Benchmark program per file
# bench/LAYER/NAME.cpp, called bench_LAYER_NAME.
function(animal_swap_benchmarks layer)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/${layer}/*.cpp)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    set(target bench_${layer}_${stem})
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${layer} ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
    target_compile_definitions(${target} PRIVATE ANIMAL_SWAP_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      ANIMAL_SWAP_BINARY_DIR="${PROJECT_BINARY_DIR}")
    animal_swap_options(${target})
  endforeach()
endfunction()
