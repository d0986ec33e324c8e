# The program: window, handlers, colour schemes, headless replay, and (from src/chart) the redraw.
add_library(holdeq_program STATIC
  ${CMAKE_CURRENT_LIST_DIR}/entwurfslauf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/farben.cpp
  ${CMAKE_CURRENT_LIST_DIR}/form1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/replay.cpp)
target_include_directories(holdeq_program PUBLIC ${HOLDEQ_SOURCE_DIR}/src)
target_link_libraries(holdeq_program PUBLIC holdeq_state holdeq_design holdeq_platform)

add_executable(holdeq ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(holdeq PRIVATE holdeq_program)
set_target_properties(holdeq PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
