#!/bin/sh
# Installs the Debian packages that are missing, through sudo when not root.
#   setup-deps.sh program   what building and running the program needs (./run)
#   setup-deps.sh           that, and what the tests and benchmarks need (./test)
set -eu

# libqt6gui6 carries Qt's JPEG reader (imageformats/libqjpeg.so), which the
# quiz's pictures on drive C need.
PROGRAM="cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libqt6gui6 libgl-dev libasound2-dev
fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-noto-core fonts-comfortaa fonts-comic-neue fonts-inter"
# GoogleTest and Google Benchmark; a virtual X server to try the program on.
TESTS="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth"

case "${1:-all}" in
  program) PACKAGES=$PROGRAM ;;
  all) PACKAGES="$PROGRAM $TESTS" ;;
  *)
    echo "usage: $0 [program]" >&2
    exit 2
    ;;
esac

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
else
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q || true
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
