# The libFuzzer harnesses, one executable each, linked against the game's
# library; included from CMakeLists.txt when QB_FUZZ is on.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "QB_FUZZ needs clang (CXX=clang++)")
endif()
# As in the test build, the collision index checks every answer (and aborts).
target_compile_definitions(qbcore PRIVATE QB_COLLISION_VERIFY)

add_library(qb_fuzz_support STATIC
  ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_support.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/png.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/singletons.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/events.cpp)
target_include_directories(qb_fuzz_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(qb_fuzz_support PUBLIC qbcore)
target_compile_definitions(qb_fuzz_support PRIVATE QB_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

set(QB_FUZZ_HARNESSES level_roundtrip level_play preferences text_lines world_list world savegame)
foreach(name ${QB_FUZZ_HARNESSES})
  add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_${name}.cpp)
  target_link_libraries(fuzz_${name} PRIVATE qb_fuzz_support)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
list(TRANSFORM QB_FUZZ_HARNESSES PREPEND fuzz_ OUTPUT_VARIABLE QB_FUZZ_TARGETS)
add_custom_target(fuzz_harnesses DEPENDS ${QB_FUZZ_TARGETS})
