# Checks the layering: only platform/ includes Qt (its public headers none,
# nor the test support's, which every folder's tests include), the two
# programs never include each other, the frame names neither, and only
# tests include the test support.
# cmake -DROOT=<source dir> -P check_layers.cmake
set(problems "")

# Adds to `problems` every file of the list `files` with a line matching `pattern`.
macro(forbid_in_files files pattern what)
  foreach(src ${files})
    file(STRINGS "${src}" hits REGEX "${pattern}")
    if(hits)
      file(RELATIVE_PATH rel "${ROOT}" "${src}")
      list(GET hits 0 first)
      string(APPEND problems "\n  ${rel}: ${what}: ${first}")
    endif()
  endforeach()
endmacro()
# The same for every file that `glob` finds (GLOB or GLOB_RECURSE, as `mode` says).
macro(forbid_in mode glob pattern what)
  file(${mode} sources ${glob})
  forbid_in_files("${sources}" "${pattern}" "${what}")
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
file(GLOB_RECURSE shipped "${ROOT}/platform/*.cpp" "${ROOT}/platform/*.h" "${ROOT}/frame/*.cpp" "${ROOT}/frame/*.h"
     "${ROOT}/torvik/*.cpp" "${ROOT}/torvik/*.h" "${ROOT}/kundar/*.cpp" "${ROOT}/kundar/*.h")
list(FILTER shipped EXCLUDE REGEX "/(tests|testsupport)/")
forbid_in_files("${shipped}" "${include}\"platform/testsupport/" "shipped code includes the test support")
forbid("${ROOT}/torvik/*.cpp;${ROOT}/torvik/*.h" "${include}\"kundar/" "includes kundar")
forbid("${ROOT}/kundar/*.cpp;${ROOT}/kundar/*.h" "${include}\"torvik/" "includes torvik")
# The frame names no program, not even in a comment or a test: each program
# hands the frame its parameters and registers its own tests.
forbid("${ROOT}/frame/*.cpp;${ROOT}/frame/*.h;${ROOT}/frame/*.py;${ROOT}/frame/*.cmake;${ROOT}/frame/CMakeLists.txt;${ROOT}/frame/*.hlp"
       "[Tt][Oo][Rr][Vv][Ii][Kk]|[Kk][Uu][Nn][Dd][Aa][Rr]" "names a program")

if(problems)
  message(FATAL_ERROR "layering broken:${problems}")
endif()
message(STATUS "layering holds")
