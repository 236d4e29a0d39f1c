# Type, statement, operator and literal node classes and the factories of
# Design that choose among them by kind.
add_executable(hox_exprs_tests
  test_types.cpp
  test_statements.cpp
  test_operators.cpp
)
target_link_libraries(hox_exprs_tests PRIVATE hox_common GTest::gtest GTest::gtest_main)
gtest_discover_tests(hox_exprs_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")
