# glimo_module(<path> [DEPS <module paths>...] [LIBS <targets>...])
#
# Declares the static library of src/<path> (sources: the .cpp files directly
# in that folder) and, when tests/<path> holds .cpp files, its GoogleTest
# program registered with ctest under the prefix "<path with dots>.".
# A folder with no sources yet becomes an interface library, so modules can
# be declared before they are written.
function(glimo_module path)
  cmake_parse_arguments(M "" "" "DEPS;LIBS;TEST_LIBS" ${ARGN})
  string(REPLACE "/" "_" name "${path}")
  string(REPLACE "/" "." prefix "${path}")
  set(dep_targets)
  foreach(dep IN LISTS M_DEPS)
    string(REPLACE "/" "_" dep_name "${dep}")
    list(APPEND dep_targets ${dep_name})
  endforeach()

  set_property(GLOBAL APPEND PROPERTY GLIMO_MODULES ${name})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${path}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${dep_targets} ${M_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${dep_targets} ${M_LIBS})
  endif()

  if(GLIMO_TESTS)
    file(GLOB test_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${path}/*.cpp)
    if(test_sources)
      add_executable(${name}_tests ${test_sources})
      target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      target_link_libraries(${name}_tests PRIVATE ${name} test_support ${M_TEST_LIBS} GTest::gmock GTest::gtest_main)
      target_compile_definitions(${name}_tests PRIVATE GLIMO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      gtest_discover_tests(${name}_tests TEST_PREFIX "${prefix}." DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300)
    endif()
  endif()
endfunction()
