# The rebar and the close-bar area: their rules without widgets, and the widgets.
add_library(brivane_layout_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/closebargeometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coolbarbands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coolbarmodel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coolbarpersistence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coolbarstoresettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coolbarsettings.h
)
target_include_directories(brivane_layout_model PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(brivane_layout_model
  PUBLIC brivane_window_model brivane_settings Qt6::Core
  PRIVATE brivane_warnings)

add_library(brivane_layout STATIC
  ${CMAKE_CURRENT_LIST_DIR}/closebar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/coolbar.cpp
)
target_link_libraries(brivane_layout PUBLIC brivane_layout_model Qt6::Widgets PRIVATE brivane_warnings)
