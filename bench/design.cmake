# Design engine: the literal design run against the program's engine.
add_executable(holdeq_bench_design ${CMAKE_CURRENT_LIST_DIR}/design_entwurf.cpp)
target_link_libraries(holdeq_bench_design PRIVATE holdeq_design benchmark::benchmark)
