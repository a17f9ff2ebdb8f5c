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
  local command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
  if ((EUID != 0)); then
    # Sudo only where it may run apt-get: asked once on a terminal, never prompted for elsewhere.
    if ! command -v sudo >/dev/null || ! { sudo -n true 2>/dev/null || { [[ -t 0 ]] && sudo -v; }; }; then
      echo "Installing what is missing needs root. As root, run:" >&2
      echo "  $command" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing with apt-get, which shows its output only if it fails: ${missing[*]}"
  local log
  log=$(mktemp)
  if ! { "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "The installation failed. As root, this would be: $command" >&2
    return 1
  fi
  rm -f "$log"
}

# Builds the given targets, or all of them.
build() {
  install_missing g++ cmake ninja-build ccache python3 pkg-config libgtest-dev libgmock-dev \
    libbenchmark-dev libcairo2-dev fonts-dejavu-core
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  ninja -C "$build_dir" -j"$(nproc)" "$@"
}
