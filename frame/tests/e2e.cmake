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

# program: target name; bar: the menu bar's titles in order, separated by "|".
function(frame_add_e2e_tests program title bar)
  if(NOT TARGET ${program})
    message(STATUS "frame: no target ${program}; its end-to-end tests are skipped")
    return()
  endif()
  foreach(scenario about-then-exit close-box)
    set(name frame.e2e.${program}.${scenario})
    add_test(NAME ${name}
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
                     ${Python3_EXECUTABLE} ${FRAME_E2E_DRIVER}
                     --program $<TARGET_FILE:${program}>
                     --title ${title}
                     --bar ${bar}
                     --scenario ${scenario}
                     --screenshot ${CMAKE_BINARY_DIR}/frame-e2e-${program}-${scenario}.png)
    # xvfb-run -a picks a free display number, which races when two start at once.
    set_tests_properties(${name} PROPERTIES TIMEOUT 90 ENVIRONMENT "QT_QPA_PLATFORM=xcb" RESOURCE_LOCK xvfb)
  endforeach()
endfunction()

frame_add_e2e_tests(torvik "Экспертная система, базирующаяся на логике" "Консультация|Window|О программе|Выход")
frame_add_e2e_tests(kundar "Экспертная система, базирующаяся на правилах" "Консультация|О программе|Выход|Window")
