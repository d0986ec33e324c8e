# Canvas drawing speed: one chart's worth of clearing, curves and texts.
add_executable(holdeq_bench_platform ${CMAKE_CURRENT_LIST_DIR}/platform_canvas.cpp)
target_link_libraries(holdeq_bench_platform PRIVATE holdeq_platform benchmark::benchmark_main)
