# Precompiled headers: most of a compile is spent reading Qt, the standard library and, in the
# tests, GoogleTest. Three sets are compiled once each, in a small target of their own, and
# every other target reuses one: the headless set (QtCore alone) for the layers without
# widgets, so the scan core sees no QtGui; the widgets set; the tests' set, which
# also brings the Qt printers every test sees. GCC takes a precompiled header only when every
# macro its owner was compiled with is also defined for the user, and defined alike, so each
# owner links the fewest Qt modules of the targets that use its set.
option(SPACE_ATLAS_PCH "Precompile the Qt, standard-library and test headers" ON)

set(sa_pch_std
  <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <functional> <limits> <map>
  <memory> <mutex> <optional> <string> <string_view> <thread> <unordered_map> <utility> <variant>
  <vector>)
set(sa_pch_headless ${sa_pch_std}
  <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale>
  <QObject> <QPointF> <QPointer> <QRectF> <QString> <QStringList> <QTimer> <QUrl> <QVariant>
  <QVariantMap>)
set(sa_pch_widgets ${sa_pch_headless}
  <QAbstractButton> <QApplication> <QEvent> <QFont> <QHBoxLayout> <QIcon> <QKeyEvent> <QLabel>
  <QMenu> <QMouseEvent> <QPainter> <QPainterPath> <QPushButton> <QVBoxLayout> <QVariantAnimation>
  <QWidget> <QWindow>)
# Not <QTest>: what it includes depends on the Qt modules a test links (QT_NETWORK_LIB ...).
set(sa_pch_tests ${sa_pch_widgets}
  <gmock/gmock.h> <gtest/gtest.h> <QSignalSpy> <QTemporaryDir> <support/QtPrinters.h>)

# sa_pch_owner(NAME HEADERS... LINKS...): the target that compiles one set.
function(sa_pch_owner name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
  set(anchor ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(NOT EXISTS ${anchor})
    file(WRITE ${anchor} "// Compiles the target's precompiled headers; nothing links it.\n")
  endif()
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${anchor})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# sa_use_pch(TARGET SET): TARGET reuses the set's precompiled headers (headless, widgets, tests).
function(sa_use_pch target set)
  if(SPACE_ATLAS_PCH)
    target_precompile_headers(${target} REUSE_FROM sa_pch_${set})
  endif()
endfunction()

if(SPACE_ATLAS_PCH)
  # ccache caches compiles that use a precompiled header only when told to trust its macros.
  if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
  endif()
  sa_pch_owner(sa_pch_headless HEADERS ${sa_pch_headless} LINKS Qt6::Core)
  sa_pch_owner(sa_pch_widgets HEADERS ${sa_pch_widgets} LINKS Qt6::Widgets)
  # The tests' owner is made in tests/: QtTest defines the test's build folder as a macro.
endif()

# Unity builds: a library's or a test binary's sources are compiled eight to a unit, so each unit reads the
# precompiled headers once instead of eight times. Names private to a source file (its anonymous
# namespace) must therefore be unique within its library or test folder. Turn it off for quick edit-compile
# rounds on one file.
option(SPACE_ATLAS_UNITY "Compile each library's sources in batches of eight" ON)

# sa_use_unity(TARGET): TARGET compiles its sources in batches.
function(sa_use_unity target)
  if(SPACE_ATLAS_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()
