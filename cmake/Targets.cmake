# One folder is one target. A target stands on one of three floors:
#   CORE       no Qt
#   MODEL      Qt without widgets
#   INTERFACE  Qt Widgets

set(floor_CORE_libraries fmt::fmt Threads::Threads)
set(floor_MODEL_libraries ${floor_CORE_libraries} Qt6::Core Qt6::Gui Qt6::Concurrent Qt6::Network)
set(floor_INTERFACE_libraries ${floor_MODEL_libraries} Qt6::Widgets Qt6::PrintSupport Qt6::Svg)

set(floor_CORE_headers <algorithm> <array> <atomic> <chrono> <cmath> <functional> <map> <memory> <mutex> <numeric>
    <optional> <set> <span> <string> <unordered_map> <vector> <fmt/format.h>)
set(floor_MODEL_headers ${floor_CORE_headers} <QColor> <QCoreApplication> <QDir> <QImage> <QJsonArray>
    <QJsonDocument> <QJsonObject> <QPainter> <QPainterPath> <QPointer> <QSet> <QThread> <QTimer> <QTransform>)
set(floor_INTERFACE_headers ${floor_MODEL_headers} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
    <QDialogButtonBox> <QFormLayout> <QGraphicsItem> <QGraphicsScene> <QGraphicsView> <QGroupBox> <QKeyEvent>
    <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QMessageBox> <QPushButton> <QRadioButton>)

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/pch.cpp" CONTENT "// Lets a target exist for its precompiled header or its resources alone.\n")

# Gives `target` its floor's libraries and optimisation.
function(_velmora_compile_for target floor optimised)
    target_link_libraries(${target} PUBLIC ${floor_${floor}_libraries})
    if(VELMORA_QUICK AND NOT optimised)
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# CMake 3.25 does not run moc again when a target merely gains a header.
function(_velmora_rescan_on_new_sources target)
    get_target_property(sources ${target} SOURCES)
    string(MD5 digest "${sources}")
    if(NOT digest STREQUAL "${VELMORA_SOURCES_${target}}")
        set(VELMORA_SOURCES_${target} ${digest} CACHE INTERNAL "")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()

# Puts `target` on a floor. All targets that compile alike share one precompiled header.
# TEST marks code whose own speed does not matter.
function(velmora_place target floor)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "TEST" "" "")
    set(optimised TRUE)
    set(pch pch_${floor})
    if(floor STREQUAL "INTERFACE")
        set(optimised FALSE)
    elseif(ARG_TEST AND VELMORA_QUICK)
        set(optimised FALSE)
        set(pch pch_${floor}_quick)
    endif()

    if(NOT TARGET ${pch})
        add_library(${pch} OBJECT "${PROJECT_BINARY_DIR}/pch.cpp")
        _velmora_compile_for(${pch} ${floor} ${optimised})
        target_precompile_headers(${pch} PRIVATE ${floor_${floor}_headers})
    endif()

    _velmora_compile_for(${target} ${floor} ${optimised})
    target_precompile_headers(${target} REUSE_FROM ${pch})
    if(NOT floor STREQUAL "CORE")
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        _velmora_rescan_on_new_sources(${target})
    endif()
endfunction()

# velmora_library(<name> FLOOR <floor> [FOLDERS ...] [USES ...] [PRIVATE_USES ...] [SELF_REGISTERING])
#
# Makes a library of all sources under FOLDERS (by default the folder <name>). SELF_REGISTERING keeps
# every object file in the programs that use it, for static objects that nothing refers to.
function(velmora_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "SELF_REGISTERING" "FLOOR" "FOLDERS;USES;PRIVATE_USES")
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS ${name})
    endif()
    set(sources "${PROJECT_BINARY_DIR}/pch.cpp")
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
        list(APPEND sources ${found})
    endforeach()

    if(ARG_SELF_REGISTERING)
        # An object library hands its objects only to its direct users; this front passes them on to all.
        set(compiled ${name}_objects)
        add_library(${compiled} OBJECT ${sources})
        add_library(${name} INTERFACE "${PROJECT_BINARY_DIR}/pch.cpp")
        add_dependencies(${name} ${compiled})
        target_link_libraries(${name} INTERFACE ${compiled} $<TARGET_OBJECTS:${compiled}>)
    else()
        set(compiled ${name})
        add_library(${compiled} STATIC ${sources})
    endif()
    velmora_place(${compiled} ${ARG_FLOOR})
    target_include_directories(${compiled} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${compiled} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
    set_target_properties(${name} PROPERTIES VELMORA_FLOOR ${ARG_FLOOR})
endfunction()
