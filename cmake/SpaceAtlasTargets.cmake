# sa_library(NAME DIRS dir... LINKS lib...)
# A static library made of every .cpp/.h below the given folders (not recursing into
# a folder that is itself another target's). An empty folder still yields a library,
# so that targets can link each other before their first source lands.
function(sa_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LINKS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/")
  endforeach()
  set(stub ${CMAKE_BINARY_DIR}/stubs/${name}_stub.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Keeps the library non-empty before its first source lands.\n")
  endif()
  add_library(${name} STATIC ${sources} ${stub})
  # Moc must run again when the glob finds a new file: the list of files is one of its inputs.
  sa_source_list_dependency(${name} "${sources}")
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# Writes the sorted list of a target's files (only when it changed) and makes automoc depend on it,
# so a header added to an existing build folder is never missed.
function(sa_source_list_dependency name sources)
  list(SORT sources)
  set(list_file ${CMAKE_BINARY_DIR}/source_lists/${name}.txt)
  set(old "-")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL "${sources}")
    file(WRITE ${list_file} "${sources}")
  endif()
  set_property(TARGET ${name} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${list_file})
endfunction()

# sa_resources(TARGET FOLDER): compiles every file under FOLDER into TARGET as ":/<relative path>".
function(sa_resources target folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*)
  list(FILTER files EXCLUDE REGEX "\\.desktop$")
  if(files)
    qt_add_resources(${target} "space_atlas_resources" PREFIX "/" BASE ${CMAKE_SOURCE_DIR}/${folder}
                     FILES ${files})
  endif()
endfunction()

# sa_test(NAME DIR [SERIAL] LINKS lib...): one GoogleTest binary per test folder.
# SERIAL: its tests own well-known names or broadcast signals on the one session bus, so they
# take turns with every other SERIAL binary's tests (others still run beside them).
function(sa_test name dir)
  cmake_parse_arguments(ARG "SERIAL" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  sa_source_list_dependency(${name} "${sources}")
  target_link_libraries(${name} PRIVATE test_support ${ARG_LINKS})
  set(lock "")
  if(ARG_SERIAL)
    set(lock RESOURCE_LOCK session-bus)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 ${lock})
endfunction()
