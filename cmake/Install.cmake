# `make install` (cmake --install): the program, its assets under share/quorrin/, the menu entry,
# the icons in the hicolor theme, the AppStream metainfo, the manual page and, for the Debian
# packages, the copyright and changelog. PREFIX and DESTDIR work as usual.
# Two components, as Debian splits a game: `program` (the quorrin package: the program, its menu
# entry, icons, metainfo and manual) and `data` (quorrin-data, for every architecture: the
# pictures, sounds, particles and the font link).
include(GNUInstallDirs)

set(QUORRIN_APP_ID org.quorrin.Quorrin)
set(QUORRIN_ICON_SIZES 16 22 24 32 48 64 128 256 512)

if(TARGET quorrin)
  install(TARGETS quorrin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
endif()

# The program looks for ../share/quorrin/assets beside its bin folder: keep the two in step.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorrin/assets COMPONENT data)

foreach(size IN LISTS QUORRIN_ICON_SIZES)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/quorrin-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quorrin.png COMPONENT program)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${QUORRIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT program)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${QUORRIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT program)

# Manual page and changelog compressed the way Debian wants them (gzip -9n: no name, no time).
set(QUORRIN_GZ_DIR ${CMAKE_BINARY_DIR}/packaging)
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(pair "quorrin.6;quorrin.6.gz" "changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 packed)
  add_custom_command(OUTPUT ${QUORRIN_GZ_DIR}/${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORRIN_GZ_DIR}
    COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_SOURCE_DIR}/packaging/${source} > ${QUORRIN_GZ_DIR}/${packed}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${source} VERBATIM)
  list(APPEND QUORRIN_GZ_FILES ${QUORRIN_GZ_DIR}/${packed})
endforeach()
add_custom_target(quorrin_docs ALL DEPENDS ${QUORRIN_GZ_FILES})
install(FILES ${QUORRIN_GZ_DIR}/quorrin.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
# Each package has its own doc folder with the copyright and changelog.
install(FILES ${QUORRIN_GZ_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorrin COMPONENT program)
install(FILES ${QUORRIN_GZ_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorrin-data COMPONENT data)

# `make screenshots`: the metainfo's screenshots, made by the game from the every-screen tour.
if(TARGET quorrin)
  add_custom_target(screenshots
    COMMAND ${CMAKE_SOURCE_DIR}/packaging/make_screenshots.sh $<TARGET_FILE:quorrin> ${QUORRIN_ASSET_DIR}
            ${CMAKE_SOURCE_DIR}/tests/desktop/scripts/every_screen.txt ${CMAKE_BINARY_DIR}/screenshots
    DEPENDS quorrin VERBATIM)
endif()
