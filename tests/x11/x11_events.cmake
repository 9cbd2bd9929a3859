# Random real X input on the window under Xvfb, on the xcb platform.
find_package(X11 REQUIRED)
qt_add_executable(tst_x11_events
    ${CMAKE_CURRENT_LIST_DIR}/tst_x11_events.cpp
    ${CMAKE_CURRENT_LIST_DIR}/x_input.cpp ${CMAKE_CURRENT_LIST_DIR}/x_input.h)
target_include_directories(tst_x11_events PRIVATE ${X11_INCLUDE_DIR})
target_link_libraries(tst_x11_events PRIVATE zelvor_core Qt6::Test X11::X11 X11::Xtst)
add_test(NAME x11_events
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/with_xvfb.sh $<TARGET_FILE:tst_x11_events>)
set_tests_properties(x11_events PROPERTIES
                     LABELS x11
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb"
                     TIMEOUT 300)
