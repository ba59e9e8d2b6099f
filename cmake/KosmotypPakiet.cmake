# What a Debian system expects beside the programs (copyright with every
# licence, changelog, manual pages) and the Debian package made by CPack.
# Included last, when every program target is known.

set(katalog_pakietu ${PROJECT_BINARY_DIR}/pakiet)
set(zrodla_pakietu ${PROJECT_SOURCE_DIR}/packaging)

# Manual pages and changelog, compressed as Debian keeps them (no time stamp).
set(strony_podrecznika kosmotyp-oblicz)
if(TARGET kosmotyp)
  list(APPEND strony_podrecznika kosmotyp)
endif()
configure_file(${zrodla_pakietu}/changelog.in ${katalog_pakietu}/changelog @ONLY)
set(spakowane ${katalog_pakietu}/changelog.gz)
set(do_spakowania ${katalog_pakietu}/changelog)
foreach(strona ${strony_podrecznika})
  configure_file(${zrodla_pakietu}/${strona}.1 ${katalog_pakietu}/${strona}.1 @ONLY)
  list(APPEND do_spakowania ${katalog_pakietu}/${strona}.1)
  list(APPEND spakowane ${katalog_pakietu}/${strona}.1.gz)
endforeach()
add_custom_command(
  OUTPUT ${spakowane}
  COMMAND gzip -9 -n -k -f ${do_spakowania}
  DEPENDS ${do_spakowania}
  COMMENT "Compressing the changelog and the manual pages"
  VERBATIM)
add_custom_target(dokumenty_pakietu ALL DEPENDS ${spakowane})

install(FILES ${zrodla_pakietu}/copyright ${katalog_pakietu}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kosmotyp)
foreach(strona ${strony_podrecznika})
  install(FILES ${katalog_pakietu}/${strona}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The Debian package: scripts/pakiet.sh runs cpack in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kosmotyp)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zespół Kosmotypu")
set(CPACK_PACKAGE_CONTACT "Zespół Kosmotypu <kosmotyp@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop astrology program with a Polish user interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Kosmotyp keeps a card index of persons with their birth data and a gazetteer\n"
    "of Polish and foreign places with the historical Polish time-zone rules. It\n"
    "computes natal and comparison charts from its own analytical ephemeris,\n"
    "draws the chart wheels and tables, assembles interpretation texts, prints\n"
    "charts and interpretations and saves them to files. Help books in Polish.\n"
    "\n"
    "The package also holds kosmotyp-oblicz, which computes the same charts from\n"
    "the command line as JSON.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Shared libraries from dpkg-shlibdeps; Qt's SQLite driver is a plugin that
# no binary links, and Qt's Polish translations are data files it reads, so
# both are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n")
if(KOSMOTYP_ADRES_PROJEKTU)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KOSMOTYP_ADRES_PROJEKTU})
endif()
include(CPack)
