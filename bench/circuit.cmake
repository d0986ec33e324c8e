# Circuit computation: synthesis, standard values, analysis and the Monte-Carlo run, per order.
add_executable(holdeq_bench_circuit ${CMAKE_CURRENT_LIST_DIR}/circuit_schaltung.cpp)
target_link_libraries(holdeq_bench_circuit PRIVATE holdeq_circuit benchmark::benchmark)
# The response curves over frequency with the Monte-Carlo band.
add_executable(holdeq_bench_frequenzgang ${CMAKE_CURRENT_LIST_DIR}/circuit_frequenzgang.cpp)
target_link_libraries(holdeq_bench_frequenzgang PRIVATE holdeq_circuit benchmark::benchmark)
