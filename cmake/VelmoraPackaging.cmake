# `cpack -G DEB` builds a Debian package of what `cmake --install` puts in
# place. Shared-library dependencies are worked out by dpkg-shlibdeps; the
# toolkit's TIFF plug-in, loaded at run time, is not linked, so it is named
# (the window-system plug-in comes with the toolkit's GUI library).
set(CPACK_PACKAGE_NAME velmora-hdr)
set(CPACK_PACKAGE_VENDOR "Velmora Imaging")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HDR photo editor: merge bracketed exposures and refine them")
set(CPACK_PACKAGE_DESCRIPTION
  "Velmora HDR merges one photo or a set of bracketed exposures (camera RAW\n"
  "files too) into a radiance map, tone-maps it and lets the result be refined\n"
  "with tone, colour, noise-reduction controls and presets. A command line\n"
  "merges and batch-processes sets without a display.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Velmora Imaging <packages@velmora.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELMORA_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
