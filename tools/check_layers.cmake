# Checks the layering: only platform/ includes Qt, the two programs never
# include each other, and the frame includes neither program.
# cmake -DROOT=<source dir> -P check_layers.cmake
set(problems "")

function(forbid dir pattern what)
  file(GLOB_RECURSE sources "${ROOT}/${dir}/*.cpp" "${ROOT}/${dir}/*.h")
  foreach(src ${sources})
    file(STRINGS "${src}" hits REGEX "${pattern}")
    if(hits)
      file(RELATIVE_PATH rel "${ROOT}" "${src}")
      list(GET hits 0 first)
      set(problems "${problems}\n  ${rel}: ${what}: ${first}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(qt "^[ \t]*#[ \t]*include[ \t]*<Q")
forbid(frame "${qt}" "includes Qt")
forbid(torvik "${qt}" "includes Qt")
forbid(kundar "${qt}" "includes Qt")
forbid(torvik "^[ \t]*#[ \t]*include[ \t]*\"kundar/" "includes kundar")
forbid(kundar "^[ \t]*#[ \t]*include[ \t]*\"torvik/" "includes torvik")
forbid(frame "^[ \t]*#[ \t]*include[ \t]*\"(torvik|kundar)/" "includes a program")

if(problems)
  message(FATAL_ERROR "layering broken:${problems}")
endif()
message(STATUS "layering holds")
