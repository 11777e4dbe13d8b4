#!/usr/bin/env bash
# Set-up, build and run for Debian 12.
#   ./velmora.sh run    install what is missing, build (Release), start the application
#   ./velmora.sh test   install what is missing, build (Release), run every test
set -euo pipefail
cd "$(dirname "$0")"

# Every Debian package the project needs, in one place.
PACKAGES=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n qt6-image-formats-plugins libgl-dev
  libopencv-core-dev libopencv-imgproc-dev libopencv-photo-dev libopencv-imgcodecs-dev
  libyuv-dev libraw-dev libjpeg62-turbo-dev libexiv2-dev libbenchmark-dev
  libavif-dev libjxl-dev
  desktop-file-utils appstream
  xvfb xauth
  parallel
  clang clang-tidy clang-format libclang-rt-14-dev
)

BUILD_DIR=${VELMORA_BUILD_DIR:-build}
# Extra CMake options, e.g. -DVELMORA_WERROR=ON as CI sets it.
read -r -a CMAKE_EXTRA <<<"${VELMORA_CMAKE_ARGS:-}"

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "${CMAKE_EXTRA[@]}"
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display found: starting inside a virtual X server."
      exec xvfb-run -a -s '-screen 0 1440x900x24' "$BUILD_DIR/src/app/velmora-hdr"
    fi
    exec "$BUILD_DIR/src/app/velmora-hdr"
    ;;
  test)
    install_missing
    build
    cd "$BUILD_DIR"
    exec ctest --output-on-failure --parallel "$(nproc)"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
