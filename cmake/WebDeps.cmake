# The browser build's libraries: the static WebAssembly archives that scripts/build-web-deps.sh
# made, as the same targets the desktop build finds on the system. QUORRIN_WEB_DEPS_FILE names
# the file that script wrote.
if(NOT QUORRIN_WEB_DEPS_FILE OR NOT EXISTS "${QUORRIN_WEB_DEPS_FILE}")
  message(FATAL_ERROR "The browser build needs its libraries: run scripts/build-web-deps.sh "
                      "and pass -DQUORRIN_WEB_DEPS_FILE=<the file it wrote> (make web does both).")
endif()
include("${QUORRIN_WEB_DEPS_FILE}")

function(quorrin_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(archives)
  foreach(name ${ARGN})
    list(APPEND archives "${QUORRIN_WEB_PREFIX}/lib/lib${name}.a")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${QUORRIN_WEB_INCLUDE_DIRS}"
                                             INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

quorrin_web_library(SQLite::SQLite3 sqlite3)
quorrin_web_library(pugixml::pugixml pugixml)
quorrin_web_library(nlohmann_json::nlohmann_json)
quorrin_web_library(PkgConfig::SDL2 SDL2_mixer SDL2_ttf freetype SDL2_image SDL2)
