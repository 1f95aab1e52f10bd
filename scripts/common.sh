# Shared by the scripts: goes to the project's root, installs Debian packages, builds a preset.
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(g++ cmake ninja-build libsdl2-dev libpng-dev libcli11-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

installed() {
  [ "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

need_packages() {
  local package missing=()
  for package in "${build_packages[@]}" "$@"; do
    installed "$package" || missing+=("$package")
  done
  # The build fetches its fonts with apt-get download, which needs the package lists too.
  if [ ${#missing[@]} -gt 0 ] || { [ ! -d build/fonts/usr ] && ! installed console-setup-linux &&
    ! apt-cache show console-setup-linux >/dev/null 2>&1; }; then
    as_root apt-get update -qq
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# build_preset PRESET [TARGET]
build_preset() {
  [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build "build/$1" --target "${2:-all}" -- --quiet
}
