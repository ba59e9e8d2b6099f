# Install layout: PREFIX/bin for the programs, PREFIX/share/kosmotyp for every
# file delivered with them. In the build tree the delivered files are staged
# into BUILD/share/kosmotyp, the same folder relative to the programs, so a
# program finds them the same way built and installed (see delivered/).
include(GNUInstallDirs)
set(KOSMOTYP_DOSTARCZONE_WZGLEDNIE ${CMAKE_INSTALL_DATADIR}/kosmotyp)
set(KOSMOTYP_DOSTARCZONE ${PROJECT_BINARY_DIR}/${KOSMOTYP_DOSTARCZONE_WZGLEDNIE})

# kosmotyp_dostarcz(PLIKI f... [KATALOG podfolder]): source files delivered
# with the program; staged at configure time, installed with the program.
# Files made at build time are written straight into ${KOSMOTYP_DOSTARCZONE}
# by their own command and installed with install(FILES).
function(kosmotyp_dostarcz)
  cmake_parse_arguments(D "" "KATALOG" "PLIKI" ${ARGN})
  foreach(plik ${D_PLIKI})
    get_filename_component(nazwa ${plik} NAME)
    configure_file(${plik} ${KOSMOTYP_DOSTARCZONE}/${D_KATALOG}/${nazwa} COPYONLY)
  endforeach()
  install(FILES ${D_PLIKI} DESTINATION ${KOSMOTYP_DOSTARCZONE_WZGLEDNIE}/${D_KATALOG})
endfunction()
