# cmake -DCHECKER=<CheckIncludes.cmake> -DWORK=<empty folder> -P CheckIncludesTest.cmake
# Runs the layer check on a small tree: a lower folder that includes from the folder above it
# in every include form must fail with each include named; the upper folder including the
# lower one, and the lower one's own headers, must pass.
cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/low/Low.h "#pragma once\n")
file(WRITE ${WORK}/src/high/High.h "#pragma once\n")
file(WRITE ${WORK}/src/low/Quoted.cpp "#include \"high/High.h\"\n")
file(WRITE ${WORK}/src/low/Angled.cpp "#include <high/High.h>\n")
file(WRITE ${WORK}/src/low/Relative.cpp "#  include \"../high/High.h\"\n")
file(WRITE ${WORK}/src/low/Own.cpp "#include \"Low.h\"\n#include <low/Low.h>\n#include <vector>\n")
file(WRITE ${WORK}/src/high/Up.cpp "#include \"../low/Low.h\"\n#include <low/Low.h>\n#include \"High.h\"\n")

function(run_check name files allowed out_result out_output)
  set(rules ${WORK}/${name}.rules.cmake)
  file(WRITE ${rules}
    "set(sa_name ${name})\nset(sa_files \"${files}\")\nset(sa_allowed \"${allowed}\")\n"
    "set(sa_include_dirs \"${WORK}/src\")\nset(sa_known_dirs \"low;high\")\n"
    "set(sa_known_targets \"lowlib;highlib\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -DSTAMP=${WORK}/${name}.stamp
                          -DSOURCE_DIR=${WORK}/src -P ${CHECKER}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

set(low_files ${WORK}/src/low/Quoted.cpp ${WORK}/src/low/Angled.cpp ${WORK}/src/low/Relative.cpp
    ${WORK}/src/low/Own.cpp)
run_check(lowlib "${low_files}" "low" result output)
if(result EQUAL 0)
  message(FATAL_ERROR "an upward include passed the check:\n${output}")
endif()
foreach(expected "low/Quoted.cpp includes high/High.h" "low/Angled.cpp includes high/High.h"
                 "low/Relative.cpp includes ../high/High.h")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not name \"${expected}\":\n${output}")
  endif()
endforeach()
string(FIND "${output}" "Own.cpp" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the check refused a folder's own headers:\n${output}")
endif()

run_check(highlib "${WORK}/src/high/Up.cpp" "high;low" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a downward include failed the check:\n${output}")
endif()
