#!/usr/bin/env bash
# Builds the suite twice (plain, then with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds.
# Usage: tests/run-all.sh [plain|sanitize]   (default: both)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
which=${1:-both}

# Tests that judge our fixtures and golden files with an independent tool
# (GHDL, Icarus Verilog) and run none of our programs: their verdict cannot
# differ between the two builds, so the sanitizer run leaves them out.
fixture_tests='^(check_legality_agrees_with_ghdl|check_statements_agree_with_ghdl'
fixture_tests+='|rules_legality_agrees_with_ghdl|rules_choices_agree_with_ghdl'
fixture_tests+='|rules_aggregates_agree_with_ghdl|syntax_fixtures_legal_for_ghdl'
fixture_tests+='|config_fixtures_legal_for_ghdl|specs_fixtures_legal_for_ghdl'
fixture_tests+='|statements_fixtures_legal_for_ghdl|expression_text_93_legal_for_ghdl'
fixture_tests+='|expression_text_87_legal_for_ghdl|corvane_fixtures_ghdl'
fixture_tests+='|corvane_golden_iverilog|verilog_golden_iverilog|check_texts_agree_with_ghdl'
fixture_tests+='|tessaly_step_(unchanged|changed_old|changed_new)_legal_for_ghdl|frontend_legal_texts_ghdl'
fixture_tests+='|vhdl93_forms_legal_for_ghdl|vhdl93_designs_ghdl|vhdl93_resolution_legal_for_ghdl'
fixture_tests+='|vhdl93_statements_ghdl|names93_legal_for_ghdl|check_eval_texts_agree_with_ghdl'
fixture_tests+='|check_universal_texts_agree_with_ghdl)$'

run() {  # run <build dir> <ctest exclusion regex or ""> <extra cmake args...>
    local dir=$1 exclude=$2
    shift 2
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$dir" -j "$jobs" --output-on-failure ${exclude:+-E "$exclude"}
}

case $which in
plain) run build "" ;;
sanitize) run build-asan "$fixture_tests" -DHOX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug ;;
both)
    run build ""
    run build-asan "$fixture_tests" -DHOX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ;;
*) echo "usage: $0 [plain|sanitize]" >&2; exit 2 ;;
esac
