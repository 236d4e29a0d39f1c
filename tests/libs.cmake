# Design libraries and name lookup: the unit index of a library, directory
# scans, library clause nodes, and the search order of every region.
add_executable(hox_libs_tests
  test_lib_index.cpp
  test_lib_clause.cpp
  test_lib_scan.cpp
  test_lookup.cpp
  test_lookup_use.cpp
)
target_link_libraries(hox_libs_tests PRIVATE hox_common GTest::gtest GTest::gtest_main)
gtest_discover_tests(hox_libs_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")
