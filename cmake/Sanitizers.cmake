# SPACE_ATLAS_SANITIZE: sanitizers every target is built with, as -fsanitize takes them
# ("thread", "address,undefined"); empty for none. Meant for a build folder of its own
# (scripts/test-tsan, scripts/test-sanitizers).
set(SPACE_ATLAS_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. thread or address,undefined")
if(SPACE_ATLAS_SANITIZE)
  add_compile_options(-fsanitize=${SPACE_ATLAS_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SPACE_ATLAS_SANITIZE})
  if(SPACE_ATLAS_SANITIZE MATCHES "undefined")
    # Undefined behaviour fails the test that shows it instead of only printing a line.
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()
