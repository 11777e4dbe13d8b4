# Third-party libraries. Debian 12 ships OpenCV and libyuv without CMake
# packages for the module subset we install, so both are located by hand.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Concurrent Test LinguistTools)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)

find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
foreach(_m core imgproc photo imgcodecs)
  find_library(OPENCV_${_m}_LIBRARY NAMES opencv_${_m} REQUIRED)
  add_library(OpenCV::${_m} UNKNOWN IMPORTED)
  set_target_properties(OpenCV::${_m} PROPERTIES
    IMPORTED_LOCATION ${OPENCV_${_m}_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${OPENCV_INCLUDE_DIR})
endforeach()
set_property(TARGET OpenCV::imgproc PROPERTY INTERFACE_LINK_LIBRARIES OpenCV::core)
set_property(TARGET OpenCV::photo PROPERTY INTERFACE_LINK_LIBRARIES OpenCV::imgproc)
# imgcodecs only serves benchmarks that compare against a pure OpenCV pipeline.
set_property(TARGET OpenCV::imgcodecs PROPERTY INTERFACE_LINK_LIBRARIES OpenCV::imgproc)

find_path(LIBYUV_INCLUDE_DIR libyuv.h REQUIRED)
find_library(LIBYUV_LIBRARY NAMES yuv REQUIRED)
add_library(libyuv::libyuv UNKNOWN IMPORTED)
set_target_properties(libyuv::libyuv PROPERTIES
  IMPORTED_LOCATION ${LIBYUV_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${LIBYUV_INCLUDE_DIR})

# Decodes run on two threads at once (thumbnails and analysis), so the
# thread-safe build of LibRaw is required.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRAW REQUIRED IMPORTED_TARGET libraw_r)

# Exported photos carry the EXIF of their source, read and written by Exiv2.
pkg_check_modules(EXIV2 REQUIRED IMPORTED_TARGET exiv2)

# HDR exports for HDR screens: 10-bit PQ AVIF (libavif, over libaom) and
# JPEG XL (libjxl with its thread pool).
pkg_check_modules(LIBAVIF REQUIRED IMPORTED_TARGET libavif)
pkg_check_modules(LIBJXL REQUIRED IMPORTED_TARGET libjxl libjxl_threads)

# Progressive JPEG thumbnails read only the DC scans, through libjpeg-turbo.
find_package(JPEG REQUIRED)

find_package(Threads REQUIRED)
if(VELMORA_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Test data lives beside the clone; tests skip when it is absent.
get_filename_component(VELMORA_TESTDATA_DIR "${CMAKE_SOURCE_DIR}/../shared/testdata" ABSOLUTE)

# velmora_add_test(NAME name SOURCES ... LIBS ...): one QtTest executable registered with CTest.
function(velmora_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  target_compile_definitions(${T_NAME} PRIVATE VELMORA_TESTDATA_DIR="${VELMORA_TESTDATA_DIR}")
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_SCALE_FACTOR=1;QT_ENABLE_HIGHDPI_SCALING=0"
    TIMEOUT 600)
endfunction()

# velmora_add_test_classes(PREFIX prefix SOURCES tst_a.cpp ... LIBS ...): one test
# executable per test class, each file holding one class and its
# VELMORA_TEST_MAIN, named prefix_a; `ctest -R prefix_a` picks that class alone.
function(velmora_add_test_classes)
  cmake_parse_arguments(T "" "PREFIX" "SOURCES;LIBS" ${ARGN})
  foreach(_src ${T_SOURCES})
    get_filename_component(_stem ${_src} NAME_WE)
    string(REGEX REPLACE "^tst_" "" _stem ${_stem})
    velmora_add_test(NAME ${T_PREFIX}_${_stem} SOURCES ${_src} LIBS ${T_LIBS})
  endforeach()
endfunction()

# velmora_add_bench(NAME name SOURCES ... LIBS ...): a Google Benchmark program (not run by CI).
function(velmora_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE benchmark::benchmark ${B_LIBS})
  target_include_directories(${B_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/bench/common)
  target_compile_definitions(${B_NAME} PRIVATE VELMORA_TESTDATA_DIR="${VELMORA_TESTDATA_DIR}")
endfunction()
