# Run by CPack after it installed into its staging folder, to lay the files out as Debian does:
# - games live in /usr/games (the program still finds ../share/quorrin/assets from there);
# - the font comes from Debian's fonts-comic-neue (a dependency) instead of a second copy.
# relative, as Debian wants links inside /usr: from share/quorrin/assets/fonts to share/fonts
set(debian_font ../../../fonts/opentype/comic-neue/ComicNeue-Bold.otf)
file(GLOB_RECURSE staged_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*usr/bin/quorrin")
foreach(program IN LISTS staged_programs)
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(usr "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${program}" "${usr}/games/quorrin")
  file(REMOVE_RECURSE "${bin}")
  set(font "${usr}/share/quorrin/assets/fonts/ComicNeue-Bold.otf")
  if(EXISTS "${font}")
    file(REMOVE "${font}")
    file(CREATE_LINK "${debian_font}" "${font}" SYMBOLIC)
  endif()
endforeach()
