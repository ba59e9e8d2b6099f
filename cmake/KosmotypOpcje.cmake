# Compiler settings shared by every target of ours.
if(KOSMOTYP_SANITYZERY)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings on our own code only (not on generated moc/rcc sources); errors
# with KOSMOTYP_WERROR, as the build scripts and CI configure.
function(kosmotyp_opcje cel)
  target_compile_options(${cel} PRIVATE -Wall -Wextra)
  if(KOSMOTYP_WERROR)
    target_compile_options(${cel} PRIVATE -Werror)
  endif()
endfunction()

# kosmotyp_okna(FOLDER ZRODLA... LIBS BIBLIOTEKA...): the windows of a folder
# as the one naming rule has them (README, "Layout"): the target FOLDER_okna
# made of okna/ZRODLA, its headers found in okna/, over BIBLIOTEKI and Qt
# Widgets (found by the caller).
function(kosmotyp_okna folder)
  cmake_parse_arguments(O "" "" "ZRODLA;LIBS" ${ARGN})
  list(TRANSFORM O_ZRODLA PREPEND okna/)
  add_library(${folder}_okna STATIC ${O_ZRODLA})
  set_target_properties(${folder}_okna PROPERTIES AUTOMOC ON)
  target_include_directories(${folder}_okna PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/okna)
  target_link_libraries(${folder}_okna PUBLIC ${O_LIBS} Qt6::Widgets)
  kosmotyp_opcje(${folder}_okna)
endfunction()

# One GoogleTest executable per unit; discovered at build time, so Qt tests
# must force the offscreen platform in their own main().
# LABELS names CTest labels of all its tests (bez_sanityzera: skipped under ASan);
# PREFIX starts their names (a second build of the same tests needs other names).
function(kosmotyp_test nazwa)
  cmake_parse_arguments(T "" "PREFIX" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${nazwa} ${T_SOURCES})
  kosmotyp_opcje(${nazwa})
  target_link_libraries(${nazwa} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  set(etykiety)
  if(T_LABELS)
    set(etykiety LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${nazwa} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${T_PREFIX}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${etykiety})
endfunction()

# kosmotyp_zalezy_od_generujacego(WLASCICIEL CEL...): targets that use files
# made by the custom target WLASCICIEL wait for it. The command that makes
# them stays in WLASCICIEL's own folder, so no consumer gets a rule of its own
# (two rules for one file race in a clean parallel build); Qt's resource
# functions list their files in CEL_other_files too, which waits as well.
function(kosmotyp_zalezy_od_generujacego wlasciciel)
  foreach(cel ${ARGN})
    add_dependencies(${cel} ${wlasciciel})
    if(TARGET ${cel}_other_files)
      add_dependencies(${cel}_other_files ${wlasciciel})
    endif()
  endforeach()
endfunction()

# Hardening of the programs as Debian builds its packages: relocations made
# read-only and bound at start (no lazy binding through a writable table).
add_link_options(LINKER:-z,relro LINKER:-z,now)

# kosmotyp_bez_bibliotek(CEL ZAKAZANA...): stops the configure when CEL links
# one of the ZAKAZANE, directly or through the libraries it links (the
# command-line tool links no widgets; the linker's --as-needed would hide a
# wrong arrow from ldd). Call it once every target is defined.
# kosmotyp_przejdz_zaleznosci(CEL): every name CEL links, directly or through
# the libraries it links, in `osiagalne`; `sciezka_<NAZWA>` says through which.
# A macro: the caller reads the variables it sets.
macro(kosmotyp_przejdz_zaleznosci cel)
  set(do_odwiedzenia ${cel})
  set(odwiedzone)
  set(osiagalne)
  set(sciezka_${cel} ${cel})
  while(do_odwiedzenia)
    list(POP_FRONT do_odwiedzenia biezacy)
    if(biezacy IN_LIST odwiedzone OR NOT TARGET ${biezacy})
      continue()
    endif()
    list(APPEND odwiedzone ${biezacy})
    get_target_property(typ ${biezacy} TYPE)
    set(zalezne)
    if(NOT typ STREQUAL "INTERFACE_LIBRARY")
      get_target_property(wlasne ${biezacy} LINK_LIBRARIES)
      if(wlasne)
        list(APPEND zalezne ${wlasne})
      endif()
    endif()
    get_target_property(publiczne ${biezacy} INTERFACE_LINK_LIBRARIES)
    if(publiczne)
      list(APPEND zalezne ${publiczne})
    endif()
    foreach(z ${zalezne})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" z "${z}")
      if(NOT DEFINED sciezka_${z})
        set(sciezka_${z} "${sciezka_${biezacy}} -> ${z}")
        list(APPEND osiagalne ${z})
        if(TARGET ${z})
          list(APPEND do_odwiedzenia ${z})
        endif()
      endif()
    endforeach()
  endwhile()
endmacro()

function(kosmotyp_bez_bibliotek cel)
  kosmotyp_przejdz_zaleznosci(${cel})
  # By name: Qt's imported targets are not visible outside the folder that found them.
  foreach(z ${osiagalne})
    if(z IN_LIST ARGN)
      message(FATAL_ERROR "${cel} must not link ${z}: ${sciezka_${z}}")
    endif()
  endforeach()
endfunction()

# Link-time optimisation of the command line's chart path (engine to
# kosmotyp-oblicz), in optimised unsanitised builds only. Its libraries carry
# both the compiler's intermediate code and plain object code, and every other
# program links the plain code (-fno-lto), so the tests, the windows and the
# benchmarks link as fast as before.
set(KOSMOTYP_LTO OFF)
if(NOT KOSMOTYP_SANITYZERY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  include(CheckIPOSupported)
  check_ipo_supported(RESULT KOSMOTYP_LTO LANGUAGES CXX)
endif()
if(KOSMOTYP_LTO)
  add_link_options($<$<NOT:$<BOOL:$<TARGET_PROPERTY:KOSMOTYP_LTO>>>:-fno-lto>)
endif()

# Linking takes much of a build with debug information (a hundred test
# programs of 20 to 90 MB each): lld links them four to five times faster than
# the default linker. It cannot read GCC's intermediate code, so the targets
# optimised at link time keep the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KOSMOTYP_LLD)
if(KOSMOTYP_LLD)
  # The build identifier as long as the default linker's (lld's own is 8 bytes).
  add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:KOSMOTYP_LTO>>>:-fuse-ld=lld;LINKER:--build-id=sha1>")
endif()

# kosmotyp_lto(CEL...): optimise these targets together at link time.
function(kosmotyp_lto)
  if(NOT KOSMOTYP_LTO)
    return()
  endif()
  foreach(cel ${ARGN})
    set_target_properties(${cel} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE ON
                                            INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO ON)
    get_target_property(typ ${cel} TYPE)
    if(typ STREQUAL "EXECUTABLE")
      set_target_properties(${cel} PROPERTIES KOSMOTYP_LTO ON)
    else()
      target_compile_options(${cel} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-ffat-lto-objects>)
    endif()
  endforeach()
endfunction()

# Bounds-checked variants of the string and memory functions where the
# compiler can see the buffer sizes; they need optimisation to work, so only
# in the optimised configurations (a Debug build would warn).
add_compile_options(
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>"
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
