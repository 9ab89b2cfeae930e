# End-to-end tests: each real program in a real X server (Xvfb), driven with
# xdotool as a user would. Included from the top level after the programs'
# directories, so that their targets exist here.

find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
find_package(Python3 COMPONENTS Interpreter)

option(END_TO_END_TESTS "Test the real programs in a real X server" ON)
if(NOT END_TO_END_TESTS)
  return()
endif()
if(NOT XVFB_RUN OR NOT XDOTOOL OR NOT Python3_Interpreter_FOUND)
  # tools/setup.sh installs them; a build that cannot test end to end says so
  # instead of passing without those tests.
  message(FATAL_ERROR "xvfb-run, xdotool or python3 missing: run tools/setup.sh, or configure with -DEND_TO_END_TESTS=OFF")
endif()

set(FRAME_E2E_DRIVER ${CMAKE_CURRENT_LIST_DIR}/e2e_driver.py)

# Each scenario runs twice: with no window manager, where nothing but the
# program gives the keyboard back, and under openbox, which moves it on its
# own. One alone: ctest -R 'frame.e2e.torvik.help.openbox'.
set(FRAME_E2E_SCENARIOS keyboard-menu about-then-exit consultation help close-box)
set(FRAME_E2E_WINDOW_MANAGERS none openbox)

# program: target name; bar: the menu bar's titles in order, separated by "|".
function(frame_add_e2e_tests program title bar)
  if(NOT TARGET ${program})
    message(STATUS "frame: no target ${program}; its end-to-end tests are skipped")
    return()
  endif()
  foreach(scenario ${FRAME_E2E_SCENARIOS})
    foreach(wm ${FRAME_E2E_WINDOW_MANAGERS})
      set(name frame.e2e.${program}.${scenario}.${wm})
      add_test(NAME ${name}
               COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
                       ${Python3_EXECUTABLE} ${FRAME_E2E_DRIVER}
                       --program $<TARGET_FILE:${program}>
                       --title ${title}
                       --bar ${bar}
                       --scenario ${scenario}
                       --wm ${wm}
                       --screenshot ${CMAKE_BINARY_DIR}/e2e-screens/${program}-${scenario}-${wm}.png)
      # xvfb-run -a picks a free display number, which races when two start at once.
      set_tests_properties(${name} PROPERTIES TIMEOUT 60 ENVIRONMENT "QT_QPA_PLATFORM=xcb" RESOURCE_LOCK xvfb
                                              LABELS e2e)
    endforeach()
  endforeach()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/e2e-screens)
endfunction()

frame_add_e2e_tests(torvik "Экспертная система, базирующаяся на логике" "Консультация|Window|О программе|Выход")
frame_add_e2e_tests(kundar "Экспертная система, базирующаяся на правилах" "Консультация|О программе|Выход|Window")
