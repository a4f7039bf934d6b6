# glimo_tool(<library> PROGRAM <program> TESTS <name> SOURCES <file>...
#            LIBS <target>... [DEFINITIONS <definition>...])
# A tool under tools/: the static library <library> of its sources, the
# program <program> built from the folder's main.cpp over it and, with
# tests on, the binary of tests/tools/<name>/*.cpp whose tests are named
# "tools.<name>.".
function(glimo_tool library)
  cmake_parse_arguments(PARSE_ARGV 1 TOOL "" "PROGRAM;TESTS" "SOURCES;LIBS;DEFINITIONS")
  add_library(${library} STATIC ${TOOL_SOURCES})
  target_include_directories(${library} PUBLIC ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${library} PUBLIC ${TOOL_LIBS})
  if(TOOL_DEFINITIONS)
    target_compile_definitions(${library} PUBLIC ${TOOL_DEFINITIONS})
  endif()

  add_executable(${TOOL_PROGRAM} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${TOOL_PROGRAM} PRIVATE ${library})

  if(GLIMO_TESTS)
    file(GLOB test_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/tools/${TOOL_TESTS}/*.cpp)
    if(test_sources)
      set(tests tools_${TOOL_TESTS}_tests)
      add_executable(${tests} ${test_sources})
      target_include_directories(${tests} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      target_link_libraries(${tests} PRIVATE ${library} test_support GTest::gmock GTest::gtest_main)
      gtest_discover_tests(${tests} TEST_PREFIX "tools.${TOOL_TESTS}." DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300)
    endif()
  endif()
endfunction()
