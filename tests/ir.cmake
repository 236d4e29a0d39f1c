# Platform layer, error reporter, kind tables, maps and the unit-file stream.
add_executable(hox_ir_tests
  test_platform.cpp
  test_kestrin.cpp
  test_kinds.cpp
  test_maps.cpp
  test_filectl.cpp
  test_literal.cpp
  test_libraries.cpp
)
target_link_libraries(hox_ir_tests PRIVATE hox_common GTest::gtest GTest::gtest_main)
gtest_discover_tests(hox_ir_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")

# Byte layout of the unit-file stream checked by an independent decoder.
add_executable(filectl_sample filectl_sample.cpp)
target_link_libraries(filectl_sample PRIVATE hox_common)
add_test(NAME filectl_bytes_independent
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/check_filectl_bytes.py
          $<TARGET_FILE:filectl_sample> ${CMAKE_CURRENT_BINARY_DIR}/filectl_sample.bin)
set_tests_properties(filectl_bytes_independent PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")

# Literal values checked against an independent VHDL tool when it is installed.
add_executable(literal_probe literal_probe.cpp)
target_link_libraries(literal_probe PRIVATE hox_common)
add_test(NAME literals_agree_with_ghdl
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/check_literals_ghdl.py $<TARGET_FILE:literal_probe>)
set_tests_properties(literals_agree_with_ghdl PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")
