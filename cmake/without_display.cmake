# Runs PROGRAM where no display can be opened (the test unsets DISPLAY,
# WAYLAND_DISPLAY and QT_QPA_PLATFORM) and checks that it ends by itself
# with a plain failure status, not a signal, and says so in one line.
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
get_filename_component(name ${PROGRAM} NAME)
if(NOT status MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "expected a non-zero exit status, got: ${status}\nstderr:\n${err}")
endif()
if(NOT err STREQUAL "${name}: no display could be opened\n")
  message(FATAL_ERROR "expected one line on stderr, got:\n${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "expected nothing on stdout, got:\n${out}")
endif()
