# Lists the C++ sources below the given folders.
function(cabinet_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# cabinet_floor(NAME FOLDERS ... [ONLY regex] [EXCEPT regex] [ON targets...] [PRIVATE targets...])
#
# A library made of folders of src/. It does not get src/ as an include path but a folder of links
# to its own folders, so it can include only itself and what it stands ON. What it takes as PRIVATE
# is not handed on to the floors above.
function(cabinet_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ONLY;EXCEPT" "FOLDERS;ON;PRIVATE")
  set(view ${PROJECT_BINARY_DIR}/floors/${name})
  foreach(folder IN LISTS arg_FOLDERS)
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()

  cabinet_sources(sources ${arg_FOLDERS})
  if(arg_ONLY)
    list(FILTER sources INCLUDE REGEX ${arg_ONLY})
  endif()
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()

  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE ${arg_ON})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${arg_ON} PRIVATE ${arg_PRIVATE})
endfunction()
