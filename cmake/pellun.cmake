# The few shapes that every target of the project takes.

# pellun_use_widgets(target): the target holds widget code, which compiles three times as fast on a precompiled header.
function(pellun_use_widgets target)
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/widgets_pch.h)
endfunction()

# pellun_add_room(name SOURCES ... [LIBRARIES ...]): one room of module/, as an object library inside Sorvik.
function(pellun_add_room name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_library(${name} OBJECT ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_LIBRARIES})
    target_link_libraries(Sorvik PUBLIC ${name})
endfunction()

# pellun_add_test(name [GUI] SOURCES ... [LIBRARIES ...]): a GoogleTest program; ctest runs each case in a process of
# its own. GUI cases get a QApplication, and take turns on the display since they compete for the keyboard focus.
function(pellun_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "GUI" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    if(arg_GUI)
        target_link_libraries(${name} PRIVATE GuiTestMain)
        set(properties PROPERTIES RESOURCE_LOCK display)
    else()
        target_link_libraries(${name} PRIVATE TestMain)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()

# pellun_add_benchmark(name SOURCES ... [LIBRARIES ...]): a Google Benchmark program, built with the tests.
function(pellun_add_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} benchmark::benchmark_main)
endfunction()
