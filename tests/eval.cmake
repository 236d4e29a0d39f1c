# Static evaluation and the aggregate rules: one test program per area, each
# built from tests/test_eval_<area>*.cpp, all on the STANDARD fixture.
add_library(hox_eval_fixture STATIC eval_standard.cpp)
target_link_libraries(hox_eval_fixture PUBLIC hox_common GTest::gtest)

foreach(area fixture values types predicates ranges rules)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_eval_${area}*.cpp)
  if(sources)
    add_executable(hox_eval_${area}_tests ${sources})
    target_link_libraries(hox_eval_${area}_tests PRIVATE hox_eval_fixture GTest::gtest_main)
    gtest_discover_tests(hox_eval_${area}_tests DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")
  endif()
endforeach()

# --- Static values compared with GHDL (begin) ---
add_executable(eval_values_probe eval_values_probe.cpp)
target_link_libraries(eval_values_probe PRIVATE hox_eval_fixture)
add_test(NAME eval_values_agree_with_ghdl
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/check_eval_ghdl.py $<TARGET_FILE:eval_values_probe>)
set_tests_properties(eval_values_agree_with_ghdl PROPERTIES
  ENVIRONMENT "${HOX_TEST_ENV}" SKIP_RETURN_CODE 77)
# --- Static values compared with GHDL (end) ---
