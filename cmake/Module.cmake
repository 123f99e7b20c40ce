# bowling_module(<name> [DEPS ...] [PRIVATE_DEPS ...] [TEST_DEPS ...])
#
# One static library per folder: every .cpp below the folder except *Test.cpp and those of
# sub-folders that are modules of their own. The
# *Test.cpp files form <name>_tests, discovered by CTest.
set(BOWLING_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)

function(bowling_module name)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A sub-folder with a CMakeLists.txt of its own is a module of its own.
  file(GLOB_RECURSE nested_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(lists ${nested_lists})
    get_filename_component(nested_dir ${lists} DIRECTORY)
    list(FILTER all_sources EXCLUDE REGEX "^${nested_dir}/")
  endforeach()
  set(sources "")
  set(tests "")
  foreach(f ${all_sources})
    if(f MATCHES "Test\\.cpp$")
      list(APPEND tests ${f})
    else()
      list(APPEND sources ${f})
    endif()
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    target_compile_options(${name} PRIVATE ${BOWLING_WARNINGS})
  else()
    # Headers only (contracts): nothing to compile, but its dependents still link its deps.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_PRIVATE_DEPS})
  endif()
  if(BOWLING_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} engine_testing
                          engine_testing_datahome GTest::gtest_main GTest::gmock)
    target_compile_options(${name}_tests PRIVATE ${BOWLING_WARNINGS})
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "BOWLING_CONTENT=${PROJECT_SOURCE_DIR}/content")
  endif()
endfunction()

# bowling_links_alone(<name>)
#
# Links every object of the module's library, whether anything uses it or not, into an
# executable that links nothing but what the module declares (its DEPS): a call into a
# library it does not name, such as one above it, fails the build with an undefined
# reference. The game's libraries use it to stay a ladder. The executable is never run.
function(bowling_links_alone name)
  add_executable(${name}_links_alone ${PROJECT_SOURCE_DIR}/cmake/LinksAloneMain.cpp)
  target_link_libraries(${name}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
  # Only the link's success matters: the debug info would cost a CI run gigabytes of disk.
  target_link_options(${name}_links_alone PRIVATE -Wl,--strip-all)
endfunction()
