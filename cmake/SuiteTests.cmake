# Writes the CTest file of the test binary with one test per GoogleTest suite: run after each
# link of the binary (see CMakeLists.txt). A suite shares one start of the sanitized binary, which
# costs about a second, where a test of its own would pay it for each of its cases.
# Inputs: TEST_BINARY, WORKING_DIR, CTEST_FILE.
execute_process(
  COMMAND "${TEST_BINARY}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIR}"
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_BINARY} --gtest_list_tests failed (${result}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with a dot (a typed suite adds a comment).
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test([=[${suite}]=] \"${TEST_BINARY}\" [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${suite}]=] PROPERTIES WORKING_DIRECTORY \"${WORKING_DIR}\" TIMEOUT 3000)\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${content}")
