# Node interface: the base class, classification predicates, mix-ins, lists
# with name registration, and symbol tables.
add_executable(hox_nodes_tests
  test_basic.cpp
  test_basic_predicates.cpp
  test_mixins.cpp
  test_mixins_lists.cpp
  test_symbols.cpp
)
target_link_libraries(hox_nodes_tests PRIVATE hox_common GTest::gtest GTest::gtest_main)
gtest_discover_tests(hox_nodes_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")
