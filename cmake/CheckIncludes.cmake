# cmake -DRULES=<file> -DSTAMP=<file> -DSOURCE_DIR=<dir> -P CheckIncludes.cmake
# Fails when a file of a target includes a header from a layer folder whose library the target
# does not link, i.e. from a layer above it (or beside it). The rules file, written by
# sa_check_layers(), sets sa_name, sa_files, sa_allowed (the folders the target may include
# from), sa_include_dirs (the target's include path) and sa_known_dirs / sa_known_targets (every
# layer folder and its library).
#
# Every include form counts: "dir/x.h", <dir/x.h> and relative ones ("../dir/x.h", "sub/x.h").
# A header is found as the compiler finds it (a quoted one first beside the including file, then
# along the include path) and judged by the folder it is in; a test fixture under tests/<folder>
# belongs to the layer of <folder>.
cmake_minimum_required(VERSION 3.22)
include(${RULES})

# The layer folder (and its library) that owns `path`, relative to the source folder.
function(sa_owner_of path out_dir out_target)
  if(path MATCHES "^tests/")
    string(SUBSTRING "${path}" 6 -1 path)
  endif()
  set(owner "")
  set(owner_target "")
  set(owner_length 0)
  foreach(dir target IN ZIP_LISTS sa_known_dirs sa_known_targets)
    string(LENGTH "${dir}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${dir}/" AND length GREATER owner_length)
      set(owner "${dir}")
      set(owner_target "${target}")
      set(owner_length ${length})
    endif()
  endforeach()
  set(${out_dir} "${owner}" PARENT_SCOPE)
  set(${out_target} "${owner_target}" PARENT_SCOPE)
endfunction()

set(errors "")
foreach(file IN LISTS sa_files)
  get_filename_component(file_dir ${file} DIRECTORY)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+\"|<[^>]+>)")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "include[ \t]*(\"([^\"]+)\"|<([^>]+)>)" found "${line}")
    if(CMAKE_MATCH_2)
      set(header "${CMAKE_MATCH_2}")
      set(search ${file_dir} ${sa_include_dirs})
    else()
      set(header "${CMAKE_MATCH_3}")
      set(search ${sa_include_dirs})
    endif()
    set(path "")
    foreach(dir IN LISTS search)
      if(EXISTS "${dir}/${header}" AND NOT IS_DIRECTORY "${dir}/${header}")
        cmake_path(SET resolved NORMALIZE "${dir}/${header}")
        cmake_path(RELATIVE_PATH resolved BASE_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE path)
        break()
      endif()
    endforeach()
    # A header not found (a system one, or one that does not exist yet) is judged by its name.
    if(NOT path)
      cmake_path(SET path NORMALIZE "${header}")
    endif()
    if(path MATCHES "^\\.\\./")
      continue()
    endif()
    sa_owner_of("${path}" owner owner_target)
    if(owner AND NOT owner IN_LIST sa_allowed)
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      string(APPEND errors "  ${shown} includes ${header}, of ${owner_target}\n")
    endif()
  endforeach()
endforeach()

if(errors)
  message(FATAL_ERROR
    "${sa_name} includes from libraries it does not link:\n${errors}"
    "A folder includes only the folders below it that its library links (README, \"For developers\"). "
    "Where a lower folder needs something from above, pass a listener or interface down.")
endif()
file(WRITE ${STAMP} "")
