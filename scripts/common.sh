# Shared by the scripts: goes to the repository, installs what is missing, and builds.
# KOV_PRESET picks a CMake preset other than "release".

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=${KOV_PRESET:-release}
build_dir=build/$preset

install_missing() {
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null ||
      { echo "Installing these needs root: run this as root, or with sudo installed." >&2 && return 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Builds the given targets, or all of them.
build() {
  install_missing g++ cmake ninja-build ccache python3 pkg-config libgtest-dev libgmock-dev \
    libbenchmark-dev libcairo2-dev fonts-dejavu-core
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  ninja -C "$build_dir" -j"$(nproc)" "$@"
}
