# Sourced by the other scripts: moves to the project's root, installs packages and builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need PACKAGE...: installs those of these Debian packages, and of the library's own, that are
# missing. On other systems it only names them.
need() {
  local packages=(g++ make cmake libxerces-c-dev libssl-dev "$@") missing=() sudo=() package
  if ! command -v apt-get >/dev/null; then
    echo "This needs your system's equivalents of these Debian packages: ${packages[*]}" >&2
    return
  fi
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing missing packages: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(getconf _NPROCESSORS_ONLN)

# build DIRECTORY TARGET [CMAKE_OPTION...]
build() {
  local directory=$1 target=$2
  shift 2
  echo "Building in $directory" >&2
  cmake -S . -B "$directory" --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF "$@" >/dev/null
  cmake --build "$directory" --target "$target" --parallel "$jobs" >/dev/null
}
