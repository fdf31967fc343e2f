#!/bin/sh
# Installs the Debian packages the build, the tests and the program need,
# only those missing; through sudo when not root.
set -eu

# libqt6gui6 carries Qt's JPEG reader (imageformats/libqjpeg.so), which the
# quiz's pictures on drive C need.
PACKAGES="cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
qt6-base-dev qt6-svg-dev libqt6gui6 libgl-dev libasound2-dev
fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-noto-core fonts-comfortaa fonts-comic-neue
xvfb xauth"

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
