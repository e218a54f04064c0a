# Close undo: the list of hidden views, the dialog that gives them their tabs
# back, and the keeper that puts hidden views to sleep.
add_library(brivane_closeundo STATIC
  ${CMAKE_CURRENT_LIST_DIR}/closeundodialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/closeundolist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hiddenviewkeeper.cpp
)
target_include_directories(brivane_closeundo PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(brivane_closeundo
  PUBLIC brivane_window_model brivane_language brivane_platform Qt6::Widgets
  PRIVATE brivane_warnings)
