# Minimax optimum: one optimum per order and band edge, started from the window's design.
add_executable(holdeq_bench_minimax ${CMAKE_CURRENT_LIST_DIR}/design_minimax.cpp)
target_link_libraries(holdeq_bench_minimax PRIVATE holdeq_design benchmark::benchmark)
