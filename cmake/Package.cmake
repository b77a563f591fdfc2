# `make package`: a Debian package by CPack. Its dependencies come from the libraries the program
# really links (dpkg-shlibdeps); the program is stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorrin developers")
set(CPACK_PACKAGE_CONTACT "The Quorrin developers <maintainers@users.noreply.c-seed-d52f3380.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "seven bee games for young children")
set(CPACK_PACKAGE_DESCRIPTION "Quorrin is a collection of seven small games about bees for young
children: bee farming, nectar hunt, hive repair, hive defence, fly hunt, buzzy
bee and maze collect. They are played with the mouse, a touchpad or a touch
screen, with big pictures and no reading needed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
# Directories made by the package are root's, 0755; files 0644 (the program 0755).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)
# The font is Debian's own (DebianLayout.cmake links it); the libraries come from dpkg-shlibdeps.
# DejaVu is the font the program always has, found by fontconfig, should the game's be damaged.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-dejavu-core")
include(CPack)
quorrin_summary("install, package" built "make install (PREFIX, DESTDIR), make package (a .deb by CPack)")
