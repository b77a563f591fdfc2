# Run by CPack after it installed into its staging folder (one folder per component), to lay the
# files out as Debian does:
# - games live in /usr/games (the program still finds ../share/quorrin/assets from there);
# - the font comes from Debian's fonts-comic-neue (a dependency of quorrin-data) instead of a
#   second copy; its licence travels in the package's copyright file, not beside it.
# relative, as Debian wants links inside /usr: from share/quorrin/assets/fonts to share/fonts
set(debian_font ../../../fonts/opentype/comic-neue/ComicNeue-Bold.otf)
# (the staging folder holds one folder per component: program/, data/)
file(GLOB staged_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/quorrin")
foreach(program IN LISTS staged_programs)
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(usr "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${program}" "${usr}/games/quorrin")
  # what dh_strip also takes away: the compiler's notes (CPack's strip keeps them)
  find_program(strip_program strip)
  if(strip_program)
    execute_process(COMMAND ${strip_program} --remove-section=.comment --remove-section=.note --strip-unneeded
                            "${usr}/games/quorrin")
  endif()
  file(REMOVE_RECURSE "${bin}")
endforeach()
file(GLOB staged_fonts "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/share/quorrin/assets/fonts/ComicNeue-Bold.otf")
foreach(font IN LISTS staged_fonts)
  get_filename_component(fonts "${font}" DIRECTORY)
  file(REMOVE "${font}" "${fonts}/LICENSE-ComicNeue.txt")
  file(CREATE_LINK "${debian_font}" "${font}" SYMBOLIC)
endforeach()
