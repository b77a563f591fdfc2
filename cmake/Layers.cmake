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

# quorrin_folder_layer(<name> LINKS <targets...>)
# The layer of the current folder: every .cpp and .h file in it (not below it), headers published.
# A folder is one layer; a file joins a layer by being put in its folder.
function(quorrin_folder_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "LINKS")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  quorrin_layer(${name} SOURCES ${sources} HEADERS ${headers} LINKS ${LAYER_LINKS})
  quorrin_layout(${name} ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# quorrin_layout(<target> <folder> [NOT_BUILT <reason>])
# Records which folder a target of the program is made from, for the check that every source
# folder is exactly one target (tools/layout.py, the folders_are_targets test). A folder whose
# target this configuration does not build (the browser's, Android's) is recorded with the reason.
function(quorrin_layout target folder)
  cmake_parse_arguments(PARSE_ARGV 2 LAYOUT "" "NOT_BUILT" "")
  file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${folder})
  set(built "built")
  if(DEFINED LAYOUT_NOT_BUILT)
    set(built "not built: ${LAYOUT_NOT_BUILT}")
  endif()
  set_property(GLOBAL APPEND PROPERTY QUORRIN_LAYOUT "${relative}\t${target}\t${built}")
endfunction()

# Writes build/<preset>/layout.tsv: folder, target, whether built here, and the target's sources.
function(quorrin_write_layout)
  get_property(rows GLOBAL PROPERTY QUORRIN_LAYOUT)
  set(text "")
  foreach(row ${rows})
    string(REPLACE "\t" ";" fields "${row}")
    list(GET fields 1 target)
    set(sources "")
    if(TARGET ${target})
      get_target_property(list ${target} SOURCES)
      get_target_property(dir ${target} SOURCE_DIR)
      foreach(source ${list})
        if(NOT IS_ABSOLUTE ${source})
          set(source ${dir}/${source})
        endif()
        file(RELATIVE_PATH source ${CMAKE_SOURCE_DIR} ${source})
        list(APPEND sources ${source})
      endforeach()
    endif()
    list(JOIN sources " " sources)
    string(APPEND text "${row}\t${sources}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layout.tsv "${text}")
endfunction()
