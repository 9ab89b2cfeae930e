# End-to-end tests: a real program of the frame in a real X server (Xvfb),
# driven with xdotool as a user would. Each program registers its own, from
# its folder once its target exists, with frame_add_e2e_tests.

option(END_TO_END_TESTS "Test the real programs in a real X server" ON)
if(END_TO_END_TESTS)
  find_program(XVFB_RUN xvfb-run)
  find_program(XDOTOOL xdotool)
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT XVFB_RUN OR NOT XDOTOOL OR NOT Python3_Interpreter_FOUND)
    # tools/setup.sh installs them; a build that cannot test end to end says so
    # instead of passing without those tests.
    message(FATAL_ERROR "xvfb-run, xdotool or python3 missing: run tools/setup.sh, or configure with -DEND_TO_END_TESTS=OFF")
  endif()
endif()

# frame_add_e2e_tests(PROGRAM TITLE <title> BAR <bar> SCENARIOS <name>...
#                     [SCENARIO_FILE <file>])
# PROGRAM: the program's target; TITLE: its task window's caption; BAR: its
# menu bar's titles in order, separated by "|"; SCENARIOS: scenarios of the
# driver (keyboard-menu, about-then-exit, help, close-box) or of
# SCENARIO_FILE, a Python file of the program's own (its SCENARIOS by name).
#
# Each scenario runs twice: with no window manager, where nothing but the
# program gives the keyboard back, and under openbox, which moves it on its
# own. The tests are named PROGRAM.e2e.SCENARIO.WM; one alone:
# ctest -R '<program>.e2e.help.openbox'.
function(frame_add_e2e_tests program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TITLE;BAR;SCENARIO_FILE" "SCENARIOS")
  if(NOT END_TO_END_TESTS)
    return()
  endif()
  if(NOT arg_TITLE OR NOT arg_BAR OR NOT arg_SCENARIOS)
    message(FATAL_ERROR "frame_add_e2e_tests(${program}): TITLE, BAR and SCENARIOS are needed")
  endif()
  set(scenario_file)
  if(arg_SCENARIO_FILE)
    set(scenario_file --scenario-file ${arg_SCENARIO_FILE})
  endif()
  foreach(scenario ${arg_SCENARIOS})
    foreach(wm none openbox)
      set(name ${program}.e2e.${scenario}.${wm})
      add_test(NAME ${name}
               COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
                       ${Python3_EXECUTABLE} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/e2e_driver.py
                       --program $<TARGET_FILE:${program}>
                       --title ${arg_TITLE}
                       --bar ${arg_BAR}
                       --scenario ${scenario}
                       ${scenario_file}
                       --wm ${wm}
                       --screenshot ${CMAKE_BINARY_DIR}/e2e-screens/${program}-${scenario}-${wm}.png)
      # xvfb-run -a picks a free display number, which races when two start at once.
      set_tests_properties(${name} PROPERTIES TIMEOUT 60 ENVIRONMENT "QT_QPA_PLATFORM=xcb" RESOURCE_LOCK xvfb
                                              LABELS e2e)
    endforeach()
  endforeach()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/e2e-screens)
endfunction()
