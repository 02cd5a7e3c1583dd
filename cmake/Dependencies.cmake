# Everything here comes from the system's packages; scripts/setup.sh installs them.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Boost CONFIG REQUIRED)
find_package(doctest REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Clipper REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(Duktape REQUIRED IMPORTED_TARGET duktape)
pkg_check_modules(Glu REQUIRED IMPORTED_TARGET glu)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

# Where the system has no NanoSVG package, setup unpacks its headers under build/.
find_path(NANOSVG_INCLUDE_DIR nanosvg.h REQUIRED
    PATHS "${PROJECT_SOURCE_DIR}/build/deps/usr/include" PATH_SUFFIXES nanosvg)
add_library(NanoSVG INTERFACE IMPORTED)
target_include_directories(NanoSVG INTERFACE "${NANOSVG_INCLUDE_DIR}")

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Concurrent Network Test)
if(VELMORA_INTERFACE)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Svg ShaderTools)
endif()

if(VELMORA_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()
