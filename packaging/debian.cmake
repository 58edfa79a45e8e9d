# The Debian package: cpack -G DEB in a Release build makes
# dalvino_<version>_amd64.deb with the program and every file installed
# beside it.
set(CPACK_PACKAGE_NAME dalvino)
set(CPACK_PACKAGE_VENDOR "dalvino project")
set(CPACK_PACKAGE_CONTACT "${DALVINO_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${DALVINO_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "life-insurance calculator - υπολογιστής ασφαλιστικών μαθηματικών")
set(CPACK_PACKAGE_DESCRIPTION_FILE "${CMAKE_CURRENT_SOURCE_DIR}/description.txt")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The Qt, C++ and C libraries come from what the program is linked against;
# the font is the one the window asks for by its metrics, which no library
# dependency would bring in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)

include(CPack)
