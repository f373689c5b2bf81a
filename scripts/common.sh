# What ./play, ./check and .ci/run share. Messages go to stderr: stdout belongs to the game's script mode.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever packages.txt lists and the machine lacks.
install_packages() {
  local wanted missing
  wanted=$(grep -Ev '^(#|$)' "$root/packages.txt" | sort)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. The build needs the equivalents of:" $wanted >&2
    return
  fi
  missing=$(comm -23 <(echo "$wanted") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [ -n "$missing" ] || return 0

  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  [ "$(id -u)" = 0 ] || apt=(sudo "${apt[@]}")
  echo "Installing:" $missing >&2
  # One unreachable source fails the update, yet the others may hold all that is needed.
  "${apt[@]}" update </dev/null >&2 || true
  if ! "${apt[@]}" install -y --no-install-recommends $missing </dev/null >&2; then
    echo "Could not install the packages. As root, run: apt-get install" $missing >&2
    exit 1
  fi
}

# build PRESET FOLDER TARGET [CMAKE OPTION...]
build() {
  local preset=$1 folder=$root/$2 target=$3
  shift 3
  if [ ! -f "$folder/build.ninja" ] || [ $# -gt 0 ]; then
    cmake -S "$root" --preset "$preset" --log-level=WARNING "$@" >/dev/null
  fi
  cmake --build "$folder" --target "$target" </dev/null >&2
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
  local folder=$root/$1
  shift
  ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
