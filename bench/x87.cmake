# The software extended type against the x87 hardware, operation by operation.
add_executable(holdeq_bench_x87 ${CMAKE_CURRENT_LIST_DIR}/x87_weich.cpp)
target_link_libraries(holdeq_bench_x87 PRIVATE holdeq_x87 benchmark::benchmark)
