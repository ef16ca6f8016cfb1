#!/usr/bin/env bash
# Installs the Debian packages Fieldora builds, tests and runs with.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3 libproj-dev proj-bin proj-data
  libjpeg62-turbo-dev libtinyxml-dev libshp-dev shapelib libnewmat10-dev
  libcairo2-dev libfreetype-dev libfontconfig-dev fonts-liberation fonts-dejavu-core
  libsdl2-dev libopenjp2-7-dev libgeotiff-dev libtiff-dev libcurl4-openssl-dev xvfb
  gdal-bin  # test-only: georeferenced JPEG 2000 and corner checks
  libbluetooth-dev libssl-dev rtklib libboost-dev
  espeak-ng
  gpsd  # test-only: the peripheral that decodes the forwarded positions
  clang libclang-rt-14-dev
  python3-mpmath  # shell/tests/data/make_clothoid_reference.py
  python3-html5lib gdal-bin libxml2-utils  # the observation exports read back by Debian's parsers
  python3-ezdxf librecad-data  # DXF import tests: fixtures, coordinate oracle, real drawings
  cgi-mapserver  # test-only: the real WMS server the WMS client is tested against
  python3-sympy  # survey/tests/data/make_intersection_cases.py
  python3-ephem  # survey/tests/data/make_sun_azimuth_cases.py
  python3-shapely  # survey/tests/data/make_contour_cases.py
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
