# The parser with the scanner, driven through actions that build nothing:
# the vhdl-syntax-check tool, its golden-file tests on whole VHDL files, the
# grammar's unit tests and the parsing benchmark.
if(TARGET hox_frontend)
  # Objects rather than archives: the actions and the parser refer to each other.
  add_library(hox_null_actions OBJECT tools/null_actions.cpp)
  target_link_libraries(hox_null_actions PUBLIC hox_frontend)
  add_library(hox_syntax_driver OBJECT tools/syntax_driver.cpp)
  target_link_libraries(hox_syntax_driver PUBLIC hox_frontend)

  add_executable(vhdl-syntax-check tools/vhdl_syntax_check.cpp)
  target_link_libraries(vhdl-syntax-check PRIVATE hox_syntax_driver hox_null_actions hox_frontend)

  # Not a test: run it by hand to see the lines per second.
  add_executable(vhdl-parse-bench tools/parse_bench.cpp)
  target_link_libraries(vhdl-parse-bench PRIVATE hox_syntax_driver hox_null_actions hox_frontend)

  # Not a test: the scanning time of 1, 8 and 64 MiB comments, strings and
  # identifiers; the time per MiB stays flat while the cost is linear.
  add_executable(vhdl-scan-bench tools/scan_bench.cpp)
  target_link_libraries(vhdl-scan-bench PRIVATE hox_null_actions hox_frontend)
  add_custom_target(bench-scanner COMMAND vhdl-scan-bench DEPENDS vhdl-scan-bench
                    COMMENT "Scanning time of long tokens" USES_TERMINAL)

  add_executable(hox_grammar_tests test_grammar.cpp)
  target_include_directories(hox_grammar_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tools)
  target_link_libraries(hox_grammar_tests PRIVATE hox_syntax_driver hox_null_actions hox_frontend
                        GTest::gtest GTest::gtest_main)
  gtest_discover_tests(hox_grammar_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")

  # One golden-file test per fixture: the tool's messages and exit status
  # compared with the .expected file beside the source.
  file(GLOB HOX_SYNTAX_FIXTURES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/syntax/*.vhd)
  foreach(fixture ${HOX_SYNTAX_FIXTURES})
    get_filename_component(name ${fixture} NAME_WE)
    add_test(NAME syntax.${name}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/check_syntax_golden.py
              $<TARGET_FILE:vhdl-syntax-check> ${fixture})
    set_tests_properties(syntax.${name} PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")
  endforeach()

  add_test(NAME vhdl_syntax_check_command_line
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/check_syntax_cli.py
            $<TARGET_FILE:vhdl-syntax-check> ${CMAKE_CURRENT_SOURCE_DIR}/data/syntax)
  set_tests_properties(vhdl_syntax_check_command_line PROPERTIES ENVIRONMENT "${HOX_TEST_ENV}")

  # In the sanitizer build: error recovery releases what it discards, so the
  # syntax checker leaks nothing over any fixture.
  if(HOX_SANITIZE)
    add_test(NAME syntax_fixtures_leak_free
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/check_syntax_leaks.py
              $<TARGET_FILE:vhdl-syntax-check> ${CMAKE_CURRENT_SOURCE_DIR}/data/syntax)
  endif()

  # The fixtures expected to be legal are legal VHDL to an independent tool.
  find_program(HOX_GHDL ghdl)
  if(HOX_GHDL)
    add_test(NAME syntax_fixtures_legal_for_ghdl
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/check_fixtures_ghdl.py
              ${HOX_GHDL} ${CMAKE_CURRENT_SOURCE_DIR}/data/syntax)
  endif()
endif()
