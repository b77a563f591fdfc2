# Each layer of the program is a library that sees only its own public headers and those of the
# layers below it. A layer's public headers are published as symbolic links in an include folder
# of its own in the build tree, at their usual paths ("screens/GameLayer.h"), and that folder is
# the only one the layer hands upward: a header of a higher layer is simply not found below it.

# quorrin_publish_headers(<target> <folder> <PUBLIC|PRIVATE|INTERFACE> <headers...>)
# Links each header (at its path relative to QUORRIN_HEADER_BASE, the source root unless set) into ${CMAKE_BINARY_DIR}/include/<folder>
# and puts that folder on the target's include path with the given scope. The folder is made anew
# at every configure, so a header that left the list is no longer found.
function(quorrin_publish_headers target folder scope)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  set(base ${CMAKE_SOURCE_DIR})
  if(DEFINED QUORRIN_HEADER_BASE)
    set(base ${QUORRIN_HEADER_BASE})
  endif()
  file(REMOVE_RECURSE ${root})
  foreach(header ${ARGN})
    if(NOT IS_ABSOLUTE ${header})
      set(header ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    endif()
    file(RELATIVE_PATH relative ${base} ${header})
    get_filename_component(parent ${root}/${relative} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${header} ${root}/${relative} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# quorrin_layer(<name> SOURCES <files...> HEADERS <files...> LINKS <targets...>)
# A static library of one layer: its headers published PUBLIC, linking only the layers below.
function(quorrin_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "SOURCES;HEADERS;LINKS")
  add_library(${name} STATIC ${LAYER_SOURCES} ${LAYER_HEADERS})
  quorrin_publish_headers(${name} ${name} PUBLIC ${LAYER_HEADERS})
  target_link_libraries(${name} PUBLIC ${LAYER_LINKS})
endfunction()
