# The real program against a real X server: its window as the X server sees
# it, and its end when the window is closed. Screenshots land in the build folder.
find_package(X11 REQUIRED)
add_executable(window_probe ${CMAKE_CURRENT_LIST_DIR}/window_probe.cpp)
target_include_directories(window_probe PRIVATE ${X11_INCLUDE_DIR})
target_link_libraries(window_probe PRIVATE ${X11_X11_LIB} ${X11_XTest_LIB})
add_test(NAME window_smoke_x11
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/with_xvfb.sh
            bash ${CMAKE_CURRENT_LIST_DIR}/smoke.sh $<TARGET_FILE:zelvor> $<TARGET_FILE:window_probe>
            ${CMAKE_CURRENT_BINARY_DIR}/screenshots)
set_tests_properties(window_smoke_x11 PROPERTIES LABELS x11 TIMEOUT 60)
