# Unit files: the record tables, the load and save drivers, links between
# units, failures of reading and writing.
add_library(hox_vif_sample STATIC vif_units.cpp)
target_link_libraries(hox_vif_sample PUBLIC hox_common)

add_executable(hox_vif_tests
  test_vif_records.cpp
  test_vif_failures.cpp
)
target_link_libraries(hox_vif_tests PRIVATE hox_vif_sample GTest::gtest GTest::gtest_main)
gtest_discover_tests(hox_vif_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")

# Golden bytes of a small unit, decoded by an independent script.
add_executable(vif_golden vif_golden.cpp)
target_link_libraries(vif_golden PRIVATE hox_vif_sample)
add_test(NAME vif_bytes_independent
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/check_vif_bytes.py $<TARGET_FILE:vif_golden>)
set_tests_properties(vif_bytes_independent PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")

# The sample design saved by one process and loaded by others, in several orders.
add_executable(vif_roundtrip vif_roundtrip.cpp)
target_link_libraries(vif_roundtrip PRIVATE hox_vif_sample)
add_test(NAME vif_roundtrip_second_process
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/check_vif_roundtrip.py $<TARGET_FILE:vif_roundtrip>)
set_tests_properties(vif_roundtrip_second_process PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")

# Every record of the saved sample decoded by an independent description of
# the format and compared with the units that were saved.
add_test(NAME vif_records_independent
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/check_vif_records.py $<TARGET_FILE:vif_roundtrip>)
set_tests_properties(vif_records_independent PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")
