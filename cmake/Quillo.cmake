# Helpers that keep each folder's CMakeLists.txt to a line or two.
#
# A module is one folder of src/: every .cpp and .h in it (not below it) becomes
# the static library Quillo_<Name>, where <Name> is the folder path with "/"
# turned into "_" (src/Platform/Net -> Quillo_Platform_Net).

set(QUILLO_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror)

if(QUILLO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE QUILLO_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
  find_file(QUILLO_GL_DRIVER swrast_dri.so PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri NO_DEFAULT_PATH)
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

# quillo_tests(DEPS target... [QT] [DISPLAY]) in a folder of tests/: one GoogleTest
# binary of every .cpp in the folder. QT tests get a QGuiApplication and run inside
# the X server and session bus that tools/sandbox provides; DISPLAY tests start
# windows of their own there.
function(quillo_tests)
  cmake_parse_arguments(ARG "QT;DISPLAY" "" "DEPS" ${ARGN})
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
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} ${main} GTest::gmock)
  # Windows of tests running side by side on one X server would expose and redraw
  # one another, so tests with a Qt application, and those that start the program on
  # the display (DISPLAY), take the display one at a time.
  set(extra)
  set(environment "QUILLO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(ARG_QT OR ARG_DISPLAY)
    set(extra RESOURCE_LOCK display)
  endif()
  if(ARG_QT AND QUILLO_SANITIZE AND QUILLO_GL_DRIVER)
    # The GL driver is unloaded before the leak report, which then cannot name (or
    # suppress) the driver's own allocations; loading it up front keeps it mapped.
    list(APPEND extra ENVIRONMENT_MODIFICATION "LD_PRELOAD=set:${QUILLO_ASAN_RUNTIME} ${QUILLO_GL_DRIVER}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${labels} ENVIRONMENT "${environment}" ${extra})
endfunction()

# quillo_bench(Name DEPS target...) in bench/: the benchmark binary bench_<Name>
# of <Name>Bench.cpp. tools/bench-table runs them all and prints one table.
function(quillo_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(bench_${name} ${name}Bench.cpp)
  target_compile_options(bench_${name} PRIVATE ${QUILLO_WARNINGS})
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
