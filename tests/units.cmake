# Design units and their factories: the container, the node classes of units,
# declarations, specifications and subprograms, literal construction, and a
# unit assembled by hand.
add_executable(hox_units_tests
  test_units.cpp
  test_design.cpp
  test_design_build.cpp
)
target_link_libraries(hox_units_tests PRIVATE hox_common GTest::gtest GTest::gtest_main)
gtest_discover_tests(hox_units_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")
