# holdeq_gtest(<target> SOURCES <files…> LIBRARIES <libraries…> [GOLDEN <folder>] [LABELS <labels…>])
# A GoogleTest executable of one test folder: the tests/ folder on the include path, each test
# registered with ctest under LeakSanitizer's suppressions, golden images from GOLDEN, with the
# ctest LABELS given (`long` for the slow ones: `ctest -LE long` leaves them out).
function(holdeq_gtest ziel)
  cmake_parse_arguments(T "" "GOLDEN" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  add_executable(${ziel} ${T_SOURCES})
  target_include_directories(${ziel} PRIVATE ${HOLDEQ_SOURCE_DIR}/tests)
  target_link_libraries(${ziel} PRIVATE ${T_LIBRARIES} GTest::gtest_main)
  if(T_GOLDEN)
    target_compile_definitions(${ziel} PRIVATE HOLDEQ_GOLDEN_DIR="${T_GOLDEN}")
  endif()
  gtest_discover_tests(${ziel} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${HOLDEQ_LSAN_ENV}" LABELS "${T_LABELS}")
endfunction()
