# Helpers that keep each folder's CMakeLists.txt to a line or two.
#
# A module is one folder of src/: every .cpp and .h in it (not below it) becomes
# the static library Quillo_<Name>, where <Name> is the folder path with "/"
# turned into "_" (src/Platform/Net -> Quillo_Platform_Net).

set(QUILLO_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror)

if(QUILLO_SANITIZE)
  # GCC's "undefined" leaves out the check of a floating-point value converted to a type that cannot hold it
  # (1e300 to int or float), which is what a reader of a server or package number is most likely to do.
  # Its other left-out check, float-divide-by-zero, stays out: on the IEEE floats we build for, a division
  # by zero is defined (an infinity or NaN), and clang's "undefined" leaves it out as well.
  set(QUILLO_UBSAN undefined,float-cast-overflow)
  add_compile_options(-fsanitize=address,${QUILLO_UBSAN} -fno-sanitize-recover=${QUILLO_UBSAN} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,${QUILLO_UBSAN})
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE QUILLO_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
  find_file(QUILLO_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
endif()

# A fuzzing build (clang only): every library gets the fuzzer's coverage and the
# sanitizers, and quillo_fuzz also makes the libFuzzer binaries. Its warnings are
# not errors, since the tree is kept warning-free with g++, not clang.
option(QUILLO_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang++)" OFF)
if(QUILLO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUILLO_FUZZ needs clang++: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  list(APPEND QUILLO_WARNINGS -Wno-error)
  # clang 14 cannot assemble coroutines that carry both the fuzzer's coverage and the
  # function-type check ("cannot represent a difference across sections"), so that one check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                      -include ${PROJECT_SOURCE_DIR}/fuzz/SourceLocation.h)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(QUILLO_MOLD mold)
if(QUILLO_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
find_program(QUILLO_CCACHE ccache)
if(QUILLO_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QUILLO_CCACHE})
endif()

function(quillo_module_name out dir)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${dir})
  string(REPLACE "/" "_" name "${rel}")
  set(${out} Quillo_${name} PARENT_SCOPE)
endfunction()

# quillo_module(DEPS target...) in a folder of src/.
function(quillo_module)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  quillo_module_name(target ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(NOT compiled)
    # Headers only (or nothing yet).
    add_library(${target} INTERFACE ${sources})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${QUILLO_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# quillo_tests(DEPS target... [QT] [DISPLAY] [LABEL name]) in a folder of tests/: one
# GoogleTest binary of every .cpp in the folder. QT tests get a QGuiApplication and run
# inside the X server and session bus that tools/sandbox provides; DISPLAY tests start
# windows of their own there. LABEL names the CTest label in place of unit or qt.
function(quillo_tests)
  cmake_parse_arguments(ARG "QT;DISPLAY" "LABEL" "DEPS" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name "${rel}")
  set(target test_${name})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${QUILLO_WARNINGS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  set(labels unit)
  set(main Quillo_TestMain)
  if(ARG_QT)
    set(labels qt)
    set(main Quillo_TestQtMain)
  endif()
  if(ARG_LABEL)
    set(labels ${ARG_LABEL})
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} ${main} GTest::gmock)
  # Windows of tests running side by side on one X server would expose and redraw
  # one another and take one another's clicks, so tests with a Qt application, and
  # those that start the program on the display (DISPLAY), each take one of the X
  # servers that tools/sandbox starts (Support/Display.h).
  set(extra)
  set(environment "QUILLO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(ARG_QT OR ARG_DISPLAY)
    set(extra RESOURCE_GROUPS displays:1)
  endif()
  if(ARG_QT AND QUILLO_SANITIZE AND QUILLO_GL_DRIVER)
    # The GL driver is unloaded before the leak report, which then cannot name (or
    # suppress) the driver's own allocations; loading it up front keeps it mapped.
    list(APPEND extra ENVIRONMENT_MODIFICATION "LD_PRELOAD=set:${QUILLO_ASAN_RUNTIME} ${QUILLO_GL_DRIVER}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${labels} ENVIRONMENT "${environment}" ${extra})
endfunction()

# quillo_bench(Name DEPS target... [QT]) in bench/: the benchmark binary bench_<Name>
# of <Name>Bench.cpp; QT benchmarks get a QGuiApplication (bench/QtMain.cpp).
# tools/bench-table runs them all and prints one table.
function(quillo_bench name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  if(ARG_QT)
    add_executable(bench_${name} ${name}Bench.cpp QtMain.cpp)
    target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} Qt6::Gui benchmark::benchmark)
  else()
    add_executable(bench_${name} ${name}Bench.cpp)
    target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  endif()
  target_compile_options(bench_${name} PRIVATE ${QUILLO_WARNINGS})
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# quillo_fuzz(Name DEPS target... [QT]) in fuzz/: <Name>Fuzz.cpp defines
# LLVMFuzzerTestOneInput (and, if it needs one, LLVMFuzzerInitialize). Every build
# makes fuzz_<Name>_replay, which feeds it each file of fuzz/corpus/<Name>, and
# registers it as the test fuzz_<Name>; with QUILLO_FUZZ it also makes the libFuzzer
# binary fuzz_<Name>. QT targets draw, so their replay takes an X server of its own like QT tests.
function(quillo_fuzz name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${name}Fuzz.cpp)
  if(QUILLO_FUZZ)
    add_executable(fuzz_${name} ${source})
    target_compile_options(fuzz_${name} PRIVATE ${QUILLO_WARNINGS})
    target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
                               ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  endif()
  add_executable(fuzz_${name}_replay ${source} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
  target_compile_options(fuzz_${name}_replay PRIVATE ${QUILLO_WARNINGS})
  target_include_directories(fuzz_${name}_replay PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
                             ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(fuzz_${name}_replay PRIVATE ${ARG_DEPS})
  set_target_properties(fuzz_${name}_replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  if(QUILLO_TESTS)
    add_test(NAME fuzz_${name} COMMAND fuzz_${name}_replay ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    set(properties LABELS fuzz)
    if(ARG_QT)
      list(APPEND properties RESOURCE_GROUPS displays:1)
      if(QUILLO_SANITIZE AND QUILLO_GL_DRIVER)
        list(APPEND properties ENVIRONMENT_MODIFICATION "LD_PRELOAD=set:${QUILLO_ASAN_RUNTIME} ${QUILLO_GL_DRIVER}")
      endif()
    endif()
    set_tests_properties(fuzz_${name} PROPERTIES ${properties})
    if(ARG_QT AND QUILLO_SANITIZE)
      # A replay that draws checks its inputs for crashes and undefined behaviour; what the
      # font and software GL stack keep until the process ends is not counted as a leak here.
      set_property(TEST fuzz_${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
    endif()
  endif()
endfunction()
