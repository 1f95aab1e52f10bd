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

lists_updated=no
update_package_lists() {
  [ "$lists_updated" = yes ] || as_root apt-get update -qq
  lists_updated=yes
}

# need_packages PACKAGE...: installs those of them that are missing, and nothing else.
need_packages() {
  local package missing=()
  for package in "$@"; do
    installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  update_package_lists
  echo "Installing ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# need_build_packages [PACKAGE...]: what a build needs, and those packages besides.
need_build_packages() {
  # The build fetches its fonts with apt-get download, which needs the package lists.
  if [ ! -d build/fonts/usr ] && ! installed console-setup-linux &&
    ! apt-cache show console-setup-linux >/dev/null 2>&1; then
    update_package_lists
  fi
  need_packages "${build_packages[@]}" "$@"
}

# Ninja's progress: on a terminal its own line, elsewhere a line for each tenth of the build.
show_progress() {
  awk -v build="$1" '
    /^\[[0-9]+\/[0-9]+\] / {
      split(substr($1, 2), step, "/")
      tenth = int(10 * step[1] / step[2])
      if (tenth > shown) { shown = tenth; printf "%s: %d%% built\n", build, 10 * tenth; fflush() }
      next
    }
    { print; fflush() }'
}

# build_preset PRESET [TARGET]
build_preset() {
  if [ ! -f "build/$1/build.ninja" ]; then
    echo "Configuring build/$1"
    cmake --preset "$1" --log-level=WARNING >/dev/null
  fi
  if [ -t 1 ]; then
    cmake --build "build/$1" --target "${2:-all}"
  else
    cmake --build "build/$1" --target "${2:-all}" | show_progress "build/$1"
  fi
}
