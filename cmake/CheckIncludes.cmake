# cmake -DRULES=<file> -DSTAMP=<file> -DSOURCE_DIR=<dir> -P CheckIncludes.cmake
# Fails when a file of a target includes a header from a layer folder whose library the target
# does not link, i.e. from a layer above it (or beside it). The rules file, written by
# sa_check_layers(), sets sa_name, sa_files, sa_allowed (the folders the target may include
# from) and sa_known_dirs / sa_known_targets (every layer folder and its library).
cmake_minimum_required(VERSION 3.22)
include(${RULES})

set(errors "")
foreach(file IN LISTS sa_files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\"([^\"]+)\"" quoted "${line}")
    set(header "${CMAKE_MATCH_1}")
    # The folder that owns the header: the longest layer folder that starts its path.
    set(owner "")
    set(owner_target "")
    set(owner_length 0)
    foreach(dir target IN ZIP_LISTS sa_known_dirs sa_known_targets)
      string(LENGTH "${dir}/" length)
      string(SUBSTRING "${header}" 0 ${length} head)
      if(head STREQUAL "${dir}/" AND length GREATER owner_length)
        set(owner "${dir}")
        set(owner_target "${target}")
        set(owner_length ${length})
      endif()
    endforeach()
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
