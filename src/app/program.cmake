# The program: window, handlers, colour schemes, headless replay, and (from src/chart) the redraw.
add_library(holdeq_program STATIC
  ${CMAKE_CURRENT_LIST_DIR}/farben.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hilfe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/replay.cpp)
target_include_directories(holdeq_program PUBLIC ${HOLDEQ_SOURCE_DIR}/src)

# app/version.h: the project version and the date of issue (ISO in CMake, DD.MM.YYYY in the caption).
if(NOT HOLDEQ_AUSGABE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  message(FATAL_ERROR "HOLDEQ_AUSGABE must be a date YYYY-MM-DD, not \"${HOLDEQ_AUSGABE}\"")
endif()
string(REGEX REPLACE "^([0-9]+)-([0-9]+)-([0-9]+)$" "\\3.\\2.\\1" HOLDEQ_AUSGABE_DE "${HOLDEQ_AUSGABE}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${CMAKE_BINARY_DIR}/generated/app/version.h @ONLY)
target_include_directories(holdeq_program PUBLIC ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(holdeq_program PUBLIC holdeq_state holdeq_design holdeq_platform)

add_executable(holdeq ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(holdeq PRIVATE holdeq_program)
set_target_properties(holdeq PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
