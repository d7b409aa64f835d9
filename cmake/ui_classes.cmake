# The classes that cabinet-classes generates from the UI packages. Linking `ui_classes` gives their
# headers; UI_BINDERS lists the packages' binders, which the app compiles.
set(generated ${PROJECT_BINARY_DIR}/generated)
file(GLOB components CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/UI/*/*.xml)

foreach(component IN LISTS components)
  string(REGEX MATCH "([^/]+)/([^/]+)\\.xml$" _ ${component})
  set(folder ${generated}/UI/${CMAKE_MATCH_1})
  set(header ${folder}/UI${CMAKE_MATCH_2})
  list(APPEND UI_BINDERS ${folder}/${CMAKE_MATCH_1}Binder.cpp)
  list(APPEND headers ${folder}/${CMAKE_MATCH_1}Binder.h ${header}.h)
  file(STRINGS ${component} behaviour REGEX "behaviour=" LIMIT_COUNT 1)
  if(behaviour)
    list(APPEND headers ${header}Base.h)
  endif()
endforeach()
list(REMOVE_DUPLICATES UI_BINDERS)
list(REMOVE_DUPLICATES headers)

# As by-products, files that come out the same cause no compiling.
add_custom_command(
  OUTPUT ${generated}/stamp
  BYPRODUCTS ${headers} ${UI_BINDERS}
  COMMAND cabinet-classes ${PROJECT_SOURCE_DIR}/assets/UI ${generated}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
  COMMAND ${CMAKE_COMMAND} -E touch ${generated}/stamp
  DEPENDS cabinet-classes ${components}
  COMMENT "Generating the UI classes")
add_custom_target(generate_ui_classes DEPENDS ${generated}/stamp)

add_library(ui_classes INTERFACE)
target_include_directories(ui_classes INTERFACE ${generated})
target_link_libraries(ui_classes INTERFACE toolkit)
add_dependencies(ui_classes generate_ui_classes)
