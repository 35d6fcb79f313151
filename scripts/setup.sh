# Shared by the scripts beside it: installs what is missing and builds.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_missing_packages() {
  local wanted installed missing as_root=()
  wanted=$(grep -vE '^(#|$)' scripts/packages.txt | sort)
  # dpkg-query fails on a name that it has never heard of, which here only means "missing".
  # shellcheck disable=SC2086
  installed=$({ dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true; } |
    sed -n 's/^installed //p' | sort -u)
  missing=$(comm -23 <(echo "$wanted") <(echo "$installed"))
  [ -n "$missing" ] || return 0

  echo "Installing" $missing
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  # shellcheck disable=SC2086
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  install_missing_packages
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
  ninja -C "$folder" "$@"
}
