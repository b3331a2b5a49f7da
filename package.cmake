# The Debian package: `cpack` in a build folder (or `make package`) packs everything `cmake --install`
# installs, under /usr, into orvalo_VERSION_ARCH.deb. Whatever install.cmake installs is in the package;
# the dependencies are found by dpkg-shlibdeps from the libraries the programs link.

set(ORVALO_MAINTAINER "The Orvalo authors <maintainers@orvalo.example.org>"
    CACHE STRING "The Debian package's maintainer, as \"Name <address>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvalo)
set(CPACK_PACKAGE_VENDOR "The Orvalo authors")
set(CPACK_PACKAGE_CONTACT "${ORVALO_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mixer desk for the AC97 codec of SoundBlaster Live! cards")
set(CPACK_PACKAGE_DESCRIPTION [[
Orvalo is a mixer console for the AC97 codec of an EMU10K1-class sound card
(the SoundBlaster Live! family). One fixed-size window looks like a small
hardware desk: eight channel strips with faders, pan knobs, mute, solo and
record switches, the codec's feature buttons and strip names edited in place.
Every change becomes a change of one codec register through the card's driver.

Snapshots of the whole desk are saved to and loaded from files, and the last
desk is put back into the codec at every start; the command orvalo EXIT does
only that, also without a display, for a login script. The card tool
orvalo-card reads and writes the codec's registers.]])

# Installed as into /usr itself (DESTDIR staging), so that what the install works out from its prefix, such as
# a path written into an installed file, is the package's /usr and not the staging folder.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program icon is drawn by Qt's SVG image plugin, which is loaded, not linked, so no library names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4.0)")
# Qt's Wayland platform, so that the desk runs natively on a Wayland desktop instead of through XWayland;
# Qt's own translations, so that its dialogs speak the desk's language (the desk's own are built in).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# Debian's rules for what a package holds beyond the install: compressed manual pages and a changelog.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/DebianPolicy.cmake)

include(CPack)
