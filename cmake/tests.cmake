# How every folder makes its tests.

# One GoogleTest executable per file in FILES, named <PREFIX>_<file> (with
# "_tests" added when the file's name lacks it), each linked with LINK and
# the test support, its tests registered as <PREFIX>.<suite>.<test>.
#   ON_SCREEN  the tests run the GUI: the screen's test support and main,
#              on Qt's offscreen platform
#   WITH       sources compiled into every one of the executables
#   BESIDE     files copied beside the executables (a help file, say)
#   TIMEOUT    seconds for each test (default 60)
function(add_test_files)
  cmake_parse_arguments(PARSE_ARGV 0 arg "ON_SCREEN" "PREFIX;TIMEOUT" "FILES;LINK;WITH;BESIDE")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  foreach(src ${arg_FILES})
    get_filename_component(file ${src} NAME_WE)
    set(target ${arg_PREFIX}_${file})
    if(NOT target MATCHES "_tests$")
      string(APPEND target "_tests")
    endif()
    add_executable(${target} ${src} ${arg_WITH})
    if(arg_ON_SCREEN)
      set_target_properties(${target} PROPERTIES AUTOMOC ON)
      target_link_libraries(${target} PRIVATE ${arg_LINK} test_support_gui Qt6::Widgets Qt6::Test GTest::gtest)
      set(environment ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    else()
      target_link_libraries(${target} PRIVATE ${arg_LINK} test_support GTest::gtest_main)
      set(environment "")
    endif()
    foreach(beside ${arg_BESIDE})
      get_filename_component(beside_name ${beside} NAME)
      add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
                ${CMAKE_CURRENT_SOURCE_DIR}/${beside} $<TARGET_FILE_DIR:${target}>/${beside_name}
        VERBATIM)
    endforeach()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${arg_PREFIX}."
                         PROPERTIES ${environment} TIMEOUT ${arg_TIMEOUT})
  endforeach()
endfunction()
