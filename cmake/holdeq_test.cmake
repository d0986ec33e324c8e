# holdeq_gtest(<target> SOURCES <files…> LIBRARIES <libraries…> [GOLDEN <folder>] [LONG <filter>]
#              [LABELS <labels…>])
# A GoogleTest executable of one test folder: the tests/ folder on the include path, each test
# registered with ctest under LeakSanitizer's suppressions, golden images from GOLDEN. The tests
# that LONG selects (a --gtest_filter pattern, names joined by ':') get the label `long`, which
# `ctest -LE long` leaves out; LABELS gives every test of the executable those labels.
function(holdeq_gtest ziel)
  cmake_parse_arguments(T "" "GOLDEN;LONG" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  add_executable(${ziel} ${T_SOURCES})
  target_include_directories(${ziel} PRIVATE ${HOLDEQ_SOURCE_DIR}/tests)
  target_link_libraries(${ziel} PRIVATE ${T_LIBRARIES} GTest::gtest_main)
  if(T_GOLDEN)
    target_compile_definitions(${ziel} PRIVATE HOLDEQ_GOLDEN_DIR="${T_GOLDEN}")
  endif()
  if(T_LONG)
    gtest_discover_tests(${ziel} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${T_LONG}"
                         PROPERTIES ENVIRONMENT "${HOLDEQ_LSAN_ENV}")
    gtest_discover_tests(${ziel} DISCOVERY_TIMEOUT 60 TEST_FILTER "${T_LONG}" TEST_LIST ${ziel}_LONG
                         PROPERTIES ENVIRONMENT "${HOLDEQ_LSAN_ENV}" LABELS long)
  else()
    gtest_discover_tests(${ziel} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${HOLDEQ_LSAN_ENV}" LABELS "${T_LABELS}")
  endif()
endfunction()
