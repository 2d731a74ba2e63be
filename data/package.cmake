# The Debian package: `cpack -G DEB` in a build directory (scripts/package.sh builds the
# release build and runs it) makes zorgaly_<version>_amd64.deb from the install rules.

# Directories the install creates are world-readable whatever the builder's umask is.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian keeps games in /usr/games (scripts/package.sh sets "games"); elsewhere the program
# goes with the others.
set(ZORGALY_INSTALL_BINDIR bin CACHE STRING "Where the program is installed, under the prefix")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorgaly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tyldo)
set(CPACK_PACKAGE_CONTACT "Tyldo <games@tyldo.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://tyldo.example/)
# Debian's own words go into the package's list entry: the synopsis, then the description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "игра для одного игрока: лаборатория мутантов и битва катапульт")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/debian/description)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the program itself (dpkg-shlibdeps); the faces the screens are drawn
# in do not, since fontconfig finds them by name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
