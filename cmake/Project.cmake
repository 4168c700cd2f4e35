# Shared build settings: output folders, warnings, sanitizers, test helpers.

set(PIPELINE_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(PIPELINE_PLUGIN_DIR ${CMAKE_BINARY_DIR}/plugins)
set(PIPELINE_LIB_DIR ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PIPELINE_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PIPELINE_LIB_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PIPELINE_LIB_DIR})
# Root of the shared test data, as the tests see it (relative to the project).
set(PIPELINE_SHARED_DATA ${CMAKE_SOURCE_DIR}/../shared/data)

if(PIPELINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(PIPELINE_THREAD_SANITIZE)
  if(PIPELINE_SANITIZE)
    message(FATAL_ERROR "PIPELINE_THREAD_SANITIZE and PIPELINE_SANITIZE do not mix: use two build folders")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(PIPELINE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT PIPELINE_SANITIZE)
    message(FATAL_ERROR "PIPELINE_FUZZ needs clang and PIPELINE_SANITIZE (scripts/fuzz.sh sets both)")
  endif()
  # Every library counts coverage for the fuzzer; only the fuzz targets link
  # libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# A libFuzzer target (PIPELINE_FUZZ): libFuzzer's main linked in, FuzzInput.h
# on the include path, PIPELINE_PLUGIN_DIR for the plug-ins it loads and
# PIPELINE_SHARED_DATA for the archives it reads.
function(pipeline_fuzzer target)
  add_executable(${target} ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/common/testing)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_compile_definitions(${target} PRIVATE PIPELINE_PLUGIN_DIR="${PIPELINE_PLUGIN_DIR}"
    PIPELINE_SHARED_DATA="${PIPELINE_SHARED_DATA}")
  pipeline_warnings(${target})
endfunction()

# Warnings for the project's own targets only.
function(pipeline_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# An Arnold plug-in library: build/plugins/<name>.so, no "lib" prefix.
function(pipeline_arnold_plugin target)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PIPELINE_PLUGIN_DIR})
  pipeline_warnings(${target})
endfunction()

# A plug-in leaves only its entry points visible to the host: hidden
# visibility, the static libraries' symbols kept local, and a version script
# that makes everything else local too (template instantiations of the
# standard library carry default visibility of their own).
function(pipeline_export_only target)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
  list(JOIN ARGN "; " globals)
  file(WRITE ${script} "{\n  global: ${globals};\n  local: *;\n};\n")
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${script})
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--version-script=${script})
endfunction()

# A GoogleTest executable registered with CTest. Tests run from the build tree;
# PIPELINE_SHARED_DATA tells them where ../shared/data lies, and
# common/testing/TestFolder.h gives each test its scratch folder under
# PIPELINE_TEST_TMP.
function(pipeline_gtest target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${target} PRIVATE
    PIPELINE_SHARED_DATA="${PIPELINE_SHARED_DATA}"
    PIPELINE_BIN_DIR="${PIPELINE_BIN_DIR}"
    PIPELINE_PLUGIN_DIR="${PIPELINE_PLUGIN_DIR}"
    PIPELINE_TEST_TMP="${CMAKE_BINARY_DIR}/test-tmp")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/common/testing)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  pipeline_warnings(${target})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

