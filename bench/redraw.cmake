# A whole redraw of the worst case, its design and its drawing apart, and the same redraw with the
# literal design.
add_executable(holdeq_bench_redraw ${CMAKE_CURRENT_LIST_DIR}/redraw_neuzeichnen.cpp)
target_link_libraries(holdeq_bench_redraw PRIVATE holdeq_app benchmark::benchmark)
# The window "Frequenzgang" following a change of the design: its curves and its four plots.
add_executable(holdeq_bench_frequenzgang_fenster ${CMAKE_CURRENT_LIST_DIR}/app_frequenzgang.cpp)
target_link_libraries(holdeq_bench_frequenzgang_fenster PRIVATE holdeq_app benchmark::benchmark)
