# What both consultation programs build the same way on the frame.

# The program NAME from main.cpp, which hands the program's parameters to the
# frame, linked with its NAME_logic library and the frame, with its help file
# NAME_win.hlp beside it, where the Help button looks for it.
function(add_consultation_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_logic frame)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${CMAKE_CURRENT_SOURCE_DIR}/${name}_win.hlp $<TARGET_FILE_DIR:${name}>/${name}_win.hlp
    VERBATIM)
  # Started where no display can be opened, the program says so and fails.
  add_test(NAME ${name}.without_display_fails_with_one_line
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -P ${CMAKE_SOURCE_DIR}/cmake/without_display.cmake)
  set_tests_properties(${name}.without_display_fails_with_one_line PROPERTIES
    ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:;QT_QPA_PLATFORM=unset:" TIMEOUT 60)
endfunction()
