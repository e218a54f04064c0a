# The status bar's parts: the status filter, the progress and speed rules and
# the speed meter without widgets, and the progress picture.
add_library(brivane_status_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/progressrule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/speedmeter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/statusfilter.cpp
)
target_include_directories(brivane_status_model PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(brivane_status_model PUBLIC brivane_platform Qt6::Core PRIVATE brivane_warnings)

add_library(brivane_status STATIC
  ${CMAKE_CURRENT_LIST_DIR}/progresspicture.cpp
)
target_link_libraries(brivane_status PUBLIC brivane_status_model Qt6::Widgets PRIVATE brivane_warnings)
