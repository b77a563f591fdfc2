# `make package`: the Debian packages by CPack, split as Debian splits a game: quorrin (the
# program, for this architecture) and quorrin-data (pictures, sounds and the font link, for all).
# The program's dependencies come from the libraries it really links (dpkg-shlibdeps); it is
# stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorrin developers")
set(CPACK_PACKAGE_CONTACT "The Quorrin developers <maintainers@users.noreply.c-seed-d52f3380.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)  # each description's first line is its package's summary
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME quorrin)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "quorrin-data (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "seven bee games for young children
Quorrin is a collection of seven small games about bees for children of three
to five: bee farming, nectar hunt, hive repair, hive defence, fly hunt, buzzy
bee and maze collect. They are played with the mouse, a touchpad or a touch
screen. A child draws paths for bees, drags blocks and bees to their places,
taps flies and steers a bee. Each game opens with a few written lines on how
to play, for a grown-up to read out; the games themselves show numbers and
pictures.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME quorrin-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SECTION games)
# The font is Debian's own (DebianLayout.cmake links it).
# DejaVu is the font the program always has, found by fontconfig, should the game's be damaged.
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "fonts-comic-neue, fonts-dejavu-core")
set(CPACK_DEBIAN_DATA_DESCRIPTION "seven bee games for young children (pictures and sounds)
Quorrin is a collection of seven small games about bees for children of three
to five. This package holds the pictures, sounds and particle descriptions the
games show and play, the same on every architecture.")

# Directories made by the packages are root's, 0755; files 0644 (the program 0755).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)
include(CPack)
quorrin_summary("install, package" built "make install (PREFIX, DESTDIR), make package (quorrin and quorrin-data .debs by CPack)")
