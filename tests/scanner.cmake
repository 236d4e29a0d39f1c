# The VHDL scanner on its own: the scanner is generated again here and linked
# with test doubles of the parser's value cell, the comment action and the
# language levels, so these tests do not depend on the grammar or its actions.
if(EXISTS ${PROJECT_SOURCE_DIR}/frontend/lexVHDL.l AND EXISTS ${PROJECT_SOURCE_DIR}/frontend/parseVHDL.y)
  set(HOX_SCANNER_GEN ${CMAKE_CURRENT_BINARY_DIR}/scanner-gen)
  file(MAKE_DIRECTORY ${HOX_SCANNER_GEN})
  # Only the token header is used from the parser.
  BISON_TARGET(scannerTokens ${PROJECT_SOURCE_DIR}/frontend/parseVHDL.y ${HOX_SCANNER_GEN}/parseVHDL.cpp
    DEFINES_FILE ${HOX_SCANNER_GEN}/parseVHDL.hpp COMPILE_FLAGS "-Wnone")
  FLEX_TARGET(scannerLex ${PROJECT_SOURCE_DIR}/frontend/lexVHDL.l ${HOX_SCANNER_GEN}/lexVHDL.cpp)
  ADD_FLEX_BISON_DEPENDENCY(scannerLex scannerTokens)

  add_executable(hox_scanner_tests
    test_scanner.cpp
    ${FLEX_scannerLex_OUTPUTS}
    ${HOX_SCANNER_GEN}/parseVHDL.hpp
  )
  target_include_directories(hox_scanner_tests PRIVATE ${PROJECT_SOURCE_DIR}/frontend ${HOX_SCANNER_GEN})
  target_link_libraries(hox_scanner_tests PRIVATE hox_common GTest::gtest GTest::gtest_main)
  # Generated code is not ours to warn about.
  set_source_files_properties(${FLEX_scannerLex_OUTPUTS}
    PROPERTIES COMPILE_OPTIONS "-Wno-unused-function")
  gtest_discover_tests(hox_scanner_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")
endif()
