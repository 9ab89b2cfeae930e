# Checks the layering: only platform/ includes Qt (its public headers none,
# nor the test support's, which every folder's tests include), the two
# programs never include each other, the frame includes neither, and only
# tests include the test support.
# cmake -DROOT=<source dir> -P check_layers.cmake
set(problems "")

# Adds to `problems` every file that `glob` finds (GLOB or GLOB_RECURSE, as
# `mode` says) with a line matching `pattern`.
macro(forbid_in mode glob pattern what)
  file(${mode} sources ${glob})
  foreach(src ${sources})
    file(STRINGS "${src}" hits REGEX "${pattern}")
    if(hits)
      file(RELATIVE_PATH rel "${ROOT}" "${src}")
      list(GET hits 0 first)
      string(APPEND problems "\n  ${rel}: ${what}: ${first}")
    endif()
  endforeach()
endmacro()
macro(forbid glob pattern what)
  forbid_in(GLOB_RECURSE "${glob}" "${pattern}" "${what}")
endmacro()

set(include "^[ \t]*#[ \t]*include[ \t]*")
foreach(dir frame torvik kundar)
  forbid("${ROOT}/${dir}/*.cpp;${ROOT}/${dir}/*.h" "${include}<Q" "includes Qt")
  forbid("${ROOT}/${dir}/*.cpp;${ROOT}/${dir}/*.h" "${include}\"platform/qt/" "includes the platform's Qt side")
endforeach()
forbid_in(GLOB "${ROOT}/platform/*.h" "${include}<Q" "public header includes Qt")
forbid_in(GLOB "${ROOT}/platform/testsupport/*.h" "${include}<Q" "test-support header includes Qt")

# Test support: included by tests and by itself only.
file(GLOB_RECURSE sources "${ROOT}/platform/*.cpp" "${ROOT}/platform/*.h" "${ROOT}/frame/*.cpp" "${ROOT}/frame/*.h"
     "${ROOT}/torvik/*.cpp" "${ROOT}/torvik/*.h" "${ROOT}/kundar/*.cpp" "${ROOT}/kundar/*.h")
list(FILTER sources EXCLUDE REGEX "/(tests|testsupport)/")
foreach(src ${sources})
  file(STRINGS "${src}" hits REGEX "${include}\"platform/testsupport/")
  if(hits)
    file(RELATIVE_PATH rel "${ROOT}" "${src}")
    list(GET hits 0 first)
    string(APPEND problems "\n  ${rel}: shipped code includes the test support: ${first}")
  endif()
endforeach()
forbid("${ROOT}/torvik/*.cpp;${ROOT}/torvik/*.h" "${include}\"kundar/" "includes kundar")
forbid("${ROOT}/kundar/*.cpp;${ROOT}/kundar/*.h" "${include}\"torvik/" "includes torvik")
forbid("${ROOT}/frame/*.cpp;${ROOT}/frame/*.h" "${include}\"(torvik|kundar)/" "includes a program")

if(problems)
  message(FATAL_ERROR "layering broken:${problems}")
endif()
message(STATUS "layering holds")
