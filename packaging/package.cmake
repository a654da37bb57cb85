# `make package`: a Debian package of what `cmake --install` puts in place,
# torvane_<version>_<arch>.deb, whose Depends come from the program's libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Torvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classical substitution cipher tool")
# One string, its lines short enough for Debian's extended description.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Torvane enciphers a text with one of 70 numbered substitution alphabets,\n"
       "the 25 Caesar shifts and 45 mixed alphabets, steps through them to decipher\n"
       "a text by eye, and finds the alphabet of a cipher text by counting common\n"
       "English words. Texts are saved with their font in a small document file and\n"
       "printed in numbered pages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories 0755 whatever the packager's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Torvane developers <maintainers@torvane.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TORVANE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces closest to the window's own; without them the captions are wider.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)

include(CPack)
