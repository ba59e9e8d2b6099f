# Precompiled headers. Most of a source's compile time went into parsing Qt's
# and the test framework's headers again for every file (two to four seconds
# of a three-to-five-second compile): each library of ours parses the headers
# of the Qt modules it links once for all its sources, and every test and
# benchmark program shares one image of Qt and the test framework, built once.
# Call kosmotyp_naglowki_wstepne() at the end of the top-level list file, once
# every target is defined.
#
# A precompiled header also makes what it holds visible to a source that forgot
# to include it; Qt and the standard library only, so the arrows between our
# folders stay as the build checks them.

# Per Qt module the headers our sources include most (not the whole-module
# headers: their images take 300 MB each, these a fraction).
set(KOSMOTYP_NAGLOWKI_MODULOW_Core <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QElapsedTimer>
  <QFile> <QFileInfo> <QHash> <QLocale> <QObject> <QPointer> <QProcess> <QRegularExpression>
  <QSaveFile> <QSet> <QStandardPaths> <QString> <QStringList> <QTemporaryDir> <QTimer> <QVariant>)
set(KOSMOTYP_NAGLOWKI_MODULOW_Gui <QColor> <QFont> <QFontMetrics> <QFontMetricsF> <QGuiApplication>
  <QImage> <QKeyEvent> <QPainter> <QPen> <QPicture> <QPixmap> <QScreen>)
set(KOSMOTYP_NAGLOWKI_MODULOW_Widgets <QAbstractItemView> <QApplication> <QCheckBox> <QComboBox>
  <QDateEdit> <QDialog> <QDialogButtonBox> <QFrame> <QGroupBox> <QHBoxLayout> <QHeaderView> <QLabel>
  <QLineEdit> <QMenu> <QMessageBox> <QPushButton> <QRadioButton> <QStyle> <QTableView> <QVBoxLayout>
  <QWidget>)
set(KOSMOTYP_NAGLOWKI_MODULOW_Sql <QSqlDatabase> <QSqlError> <QSqlQuery>)
set(KOSMOTYP_NAGLOWKI_MODULOW_PrintSupport <QPrinter>)
set(KOSMOTYP_NAGLOWKI_STD <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <string>
  <string_view> <vector>)
# A library of fewer sources than this builds faster without one.
set(KOSMOTYP_NAGLOWKI_OD_ZRODEL 3)

# Every target defined in FOLDER and below.
function(kosmotyp_cele_w_folderze folder wynik)
  get_property(cele DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(podfoldery DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(podfolder ${podfoldery})
    kosmotyp_cele_w_folderze(${podfolder} glebiej)
    list(APPEND cele ${glebiej})
  endforeach()
  set(${wynik} ${cele} PARENT_SCOPE)
endfunction()

# The C++ sources of CEL (generated ones included: moc's are as heavy as ours).
function(kosmotyp_liczba_zrodel cel wynik)
  get_target_property(zrodla ${cel} SOURCES)
  list(FILTER zrodla INCLUDE REGEX "\\.(cpp|cxx|cc)$")
  list(LENGTH zrodla liczba)
  set(${wynik} ${liczba} PARENT_SCOPE)
endfunction()

# A library's own image: the whole-module headers of the Qt modules it reaches.
function(kosmotyp_naglowki_biblioteki cel)
  kosmotyp_przejdz_zaleznosci(${cel})
  set(naglowki ${KOSMOTYP_NAGLOWKI_STD})
  set(z_qt OFF)
  foreach(z ${osiagalne})
    if(z MATCHES "^Qt6::(.+)$" AND DEFINED KOSMOTYP_NAGLOWKI_MODULOW_${CMAKE_MATCH_1})
      list(APPEND naglowki ${KOSMOTYP_NAGLOWKI_MODULOW_${CMAKE_MATCH_1}})
      set(z_qt ON)
    endif()
  endforeach()
  if(z_qt)
    list(REMOVE_DUPLICATES naglowki)
    target_precompile_headers(${cel} PRIVATE ${naglowki})
  endif()
endfunction()

function(kosmotyp_naglowki_wstepne)
  # The test and benchmark programs: one image for all, so each links the same
  # Qt modules (the same macros) as the image was built with. Not QtTest: Qt
  # defines QT_TESTCASE_BUILDDIR as each program's own build folder, and an
  # image built with it would fit none but its own.
  if(NOT TARGET GTest::gtest)
    kosmotyp_naglowki_bibliotek()
    return()
  endif()
  add_library(kosmotyp_qt_programow_testowych INTERFACE)
  target_link_libraries(kosmotyp_qt_programow_testowych INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets
    Qt6::Sql Qt6::PrintSupport Qt6::Svg GTest::gtest GTest::gmock)
  add_library(naglowki_testow OBJECT ${PROJECT_SOURCE_DIR}/cmake/naglowki_testow.cpp)
  kosmotyp_opcje(naglowki_testow)
  target_link_libraries(naglowki_testow PRIVATE kosmotyp_qt_programow_testowych)
  set(naglowki ${KOSMOTYP_NAGLOWKI_STD} <gtest/gtest.h> <gmock/gmock.h>)
  foreach(modul Core Gui Widgets Sql PrintSupport)
    list(APPEND naglowki ${KOSMOTYP_NAGLOWKI_MODULOW_${modul}})
  endforeach()
  target_precompile_headers(naglowki_testow PRIVATE ${naglowki})

  set(programy_testowe)
  get_property(dodane DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(folder tests bench)
    if(${PROJECT_SOURCE_DIR}/${folder} IN_LIST dodane)
      kosmotyp_cele_w_folderze(${PROJECT_SOURCE_DIR}/${folder} cele)
      list(APPEND programy_testowe ${cele})
    endif()
  endforeach()

  kosmotyp_naglowki_bibliotek("${programy_testowe}")
endfunction()

# Each library of ours (three sources or more) gets its own image; the test
# and benchmark programs named in the argument reuse the shared one.
function(kosmotyp_naglowki_bibliotek)
  set(programy_testowe ${ARGV0})
  kosmotyp_cele_w_folderze(${PROJECT_SOURCE_DIR} wszystkie)
  foreach(cel ${wszystkie})
    get_target_property(typ ${cel} TYPE)
    get_target_property(importowany ${cel} IMPORTED)
    if(importowany OR NOT typ MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY)$"
       OR cel STREQUAL "naglowki_testow")
      continue()
    endif()
    kosmotyp_liczba_zrodel(${cel} liczba)
    if(liczba EQUAL 0)
      continue()
    endif()
    if(programy_testowe AND cel IN_LIST programy_testowe)
      set_property(TARGET ${cel} APPEND PROPERTY LINK_LIBRARIES kosmotyp_qt_programow_testowych)
      set_property(TARGET ${cel} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM naglowki_testow)
      add_dependencies(${cel} naglowki_testow)
    elseif(typ MATCHES "LIBRARY$" AND NOT liczba LESS KOSMOTYP_NAGLOWKI_OD_ZRODEL)
      kosmotyp_naglowki_biblioteki(${cel})
    endif()
  endforeach()
endfunction()
