# sa_library(NAME DIRS dir... [EXCLUDE dir...] [HEADLESS] LINKS lib...)
# A static library made of every .cpp/.h below the given folders (not recursing into a folder
# that is itself another target's, given as EXCLUDE). HEADLESS: neither it nor anything it links,
# directly or through our libraries, may bring QtGui, widgets, the X11 connection or the
# compiled resources; sa_check_layers() fails the configure otherwise. Each folder must exist: a
# misspelt one stops the configure instead of leaving a library without its sources. A folder
# that exists but holds no source yet (a subsystem about to land) gives an interface library
# that carries its links, so the targets above can already link it.
function(sa_library name)
  cmake_parse_arguments(ARG "HEADLESS" "" "DIRS;EXCLUDE;LINKS" ${ARGN})
  set_property(GLOBAL PROPERTY SA_HEADLESS_${name} ${ARG_HEADLESS})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir})
      message(FATAL_ERROR "sa_library(${name}): the folder ${dir} does not exist")
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/")
  endforeach()
  sa_register(${name} library "${ARG_DIRS}" "${sources}" "${ARG_LINKS}")
  sa_pch_set_for(pch ${ARG_LINKS})
  if(pch STREQUAL "widgets")
    set_property(GLOBAL PROPERTY SA_WIDGETS_${name} TRUE)
  endif()
  if(NOT sources)
    message(STATUS "${name}: no sources yet in ${ARG_DIRS}")
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  sa_source_list_dependency(${name} "${sources}")
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  sa_use_pch(${name} ${pch})
  sa_use_unity(${name})
endfunction()

# The precompiled-header set of a target with these links: widgets when it links QtWidgets,
# itself or through a library of ours, else headless.
function(sa_pch_set_for out)
  set(set headless)
  foreach(link IN LISTS ARGN)
    get_property(widgets GLOBAL PROPERTY SA_WIDGETS_${link})
    if(link STREQUAL "Qt6::Widgets" OR widgets)
      set(set widgets)
    endif()
  endforeach()
  set(${out} ${set} PARENT_SCOPE)
endfunction()

# Reruns moc after the glob finds a file that was not there before. Ninja's autogen step only
# reruns when a header it saw last time changes, and the target's depends reach it only as an
# order-only edge, so a new Q_OBJECT header would be missed: when the sorted list of the target's
# files changes, the autogen stamp goes, and moc scans the whole list again.
function(sa_source_list_dependency name sources)
  list(SORT sources)
  set(list_file ${CMAKE_BINARY_DIR}/source_lists/${name}.txt)
  set(old "-")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL "${sources}")
    file(WRITE ${list_file} "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
endfunction()

# sa_resource_library(NAME FOLDER): a library of every file under FOLDER, compiled in as
# ":/<relative path>". Qt adds the resources as an object file of each target that links it, so
# they are registered at start even from a static library.
function(sa_resource_library name folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*)
  list(FILTER files EXCLUDE REGEX "\\.desktop$")
  if(NOT files)
    message(FATAL_ERROR "sa_resource_library(${name}): no files under ${folder}")
  endif()
  # A static library needs a source of its own; the resources are all it carries.
  set(anchor ${CMAKE_BINARY_DIR}/resources/${name}.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// The library's content is its compiled resources.\n")
  endif()
  add_library(${name} STATIC ${anchor})
  target_link_libraries(${name} PUBLIC Qt6::Core)
  qt_add_resources(${name} "${name}" PREFIX "/" BASE ${CMAKE_SOURCE_DIR}/${folder} FILES ${files})
endfunction()

# sa_program(NAME SOURCES file... LINKS lib...): an executable of the given files.
function(sa_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  sa_pch_set_for(pch ${ARG_LINKS})
  sa_use_pch(${name} ${pch})
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  sa_register(${name} program "" "${ARG_SOURCES}" "${ARG_LINKS}")
endfunction()

# sa_test(NAME DIR [SERIAL] LINKS lib...): one GoogleTest binary per test folder.
# SERIAL: its tests own well-known names or broadcast signals on the one session bus, so they
# take turns with every other SERIAL binary's tests (others still run beside them).
# A missing folder stops the configure: a misspelt path must not drop a whole binary unseen.
function(sa_test name dir)
  cmake_parse_arguments(ARG "SERIAL" "" "LINKS" ${ARGN})
  if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    message(FATAL_ERROR "sa_test(${name}): the folder tests/${dir} does not exist")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  if(NOT sources)
    message(WARNING "sa_test(${name}): tests/${dir} holds no test yet, so there is no ${name}")
    return()
  endif()
  add_executable(${name} ${sources})
  sa_source_list_dependency(${name} "${sources}")
  target_link_libraries(${name} PRIVATE test_support ${ARG_LINKS})
  sa_use_pch(${name} tests)
  sa_use_unity(${name})
  sa_register(${name} test "" "${sources}" "${ARG_LINKS}")
  set(lock "")
  if(ARG_SERIAL)
    set(lock RESOURCE_LOCK session-bus)
  endif()
  # Labelled with the program's name, so that a run can take one program's tests (ctest -L).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 LABELS ${name} ${lock})
endfunction()

# The layers. Every library, test binary and program registers its folders, its files and the
# libraries it links; sa_check_layers() (called once, after every target) fails the configure
# when a library links one declared after it, and makes each target's build check that its
# files include only from the folders of the libraries it links.
function(sa_register name kind dirs files links)
  set_property(GLOBAL APPEND PROPERTY SA_TARGETS ${name})
  set_property(GLOBAL PROPERTY SA_KIND_${name} ${kind})
  set_property(GLOBAL PROPERTY SA_DIRS_${name} "${dirs}")
  set_property(GLOBAL PROPERTY SA_FILES_${name} "${files}")
  set_property(GLOBAL PROPERTY SA_LINKS_${name} "${links}")
endfunction()

# What a headless library may not link: QtGui and what needs it, the X11 connection, the images.
set(sa_gui_links Qt6::Gui Qt6::Widgets Qt6::Svg Qt6::Qml Qt6::Quick Qt6::OpenGL Qt6::PrintSupport
    PkgConfig::XCB space_atlas_resources)

function(sa_check_layers)
  get_property(targets GLOBAL PROPERTY SA_TARGETS)
  set(libraries)
  set(known_dirs)
  set(known_targets)
  foreach(name IN LISTS targets)
    get_property(kind GLOBAL PROPERTY SA_KIND_${name})
    if(kind STREQUAL "library")
      list(APPEND libraries ${name})
      get_property(dirs GLOBAL PROPERTY SA_DIRS_${name})
      foreach(dir IN LISTS dirs)
        list(APPEND known_dirs ${dir})
        list(APPEND known_targets ${name})
      endforeach()
    endif()
  endforeach()

  # Libraries come in declaration order, so each one's links are resolved before it.
  foreach(name IN LISTS targets)
    get_property(kind GLOBAL PROPERTY SA_KIND_${name})
    get_property(allowed GLOBAL PROPERTY SA_DIRS_${name})
    get_property(links GLOBAL PROPERTY SA_LINKS_${name})
    list(FIND libraries ${name} position)
    foreach(link IN LISTS links)
      list(FIND libraries ${link} link_position)
      if(link_position EQUAL -1)
        continue()
      endif()
      if(kind STREQUAL "library" AND link_position GREATER_EQUAL position)
        message(FATAL_ERROR "${name} links ${link}, which is declared after it: a library links only "
                            "the libraries declared before it, the layers below it (README, \"For developers\")")
      endif()
      list(APPEND allowed ${sa_allowed_${link}})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set(sa_allowed_${name} ${allowed})

    # Everything it links, through our libraries too (each one's list is complete by now).
    set(closure ${links})
    foreach(link IN LISTS links)
      list(APPEND closure ${sa_closure_${link}})
    endforeach()
    list(REMOVE_DUPLICATES closure)
    set(sa_closure_${name} ${closure})
    get_property(headless GLOBAL PROPERTY SA_HEADLESS_${name})
    if(headless)
      foreach(link IN LISTS closure)
        if(link IN_LIST sa_gui_links)
          message(FATAL_ERROR "${name} is headless but links ${link}, itself or through a library it "
                              "links: pass what it needs from above in as an interface or a callback")
        endif()
      endforeach()
    endif()

    get_property(files GLOBAL PROPERTY SA_FILES_${name})
    if(NOT files)
      continue()
    endif()
    # The include path: the source folder, and for a test its tests/ folder (fixtures, support).
    set(include_dirs ${CMAKE_SOURCE_DIR})
    if(kind STREQUAL "test")
      list(APPEND include_dirs ${CMAKE_SOURCE_DIR}/tests)
    endif()
    set(rules ${CMAKE_BINARY_DIR}/layers/${name}.cmake)
    string(CONCAT content "set(sa_name ${name})\nset(sa_files \"${files}\")\nset(sa_allowed \"${allowed}\")\n"
                          "set(sa_include_dirs \"${include_dirs}\")\n"
                          "set(sa_known_dirs \"${known_dirs}\")\nset(sa_known_targets \"${known_targets}\")\n")
    set(old "")
    if(EXISTS ${rules})
      file(READ ${rules} old)
    endif()
    if(NOT old STREQUAL content)
      file(WRITE ${rules} "${content}")
    endif()
    set(stamp ${CMAKE_BINARY_DIR}/layers/${name}.checked)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -DSTAMP=${stamp} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
              -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
      DEPENDS ${files} ${rules} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
      COMMENT "Checking that ${name} includes only from its layers"
      VERBATIM)
    add_custom_target(${name}_layers DEPENDS ${stamp})
    add_dependencies(${name} ${name}_layers)
  endforeach()
endfunction()
