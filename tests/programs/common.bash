# Shared by the tests that drive the real programs. Their first argument is the folder that holds those.
set -euo pipefail

bin=$1
scratch=$(mktemp -d)
started=()

clean_up() {
  [ ${#started[@]} = 0 ] || kill "${started[@]}" 2>/dev/null || true
  wait
  rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "$what"
    sleep 0.2
  done
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1600x900x24 -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  started+=($!)
  eventually "Xvfb starts" test -s "$scratch/display"
  export DISPLAY=":$(cat "$scratch/display")"
  unset WAYLAND_DISPLAY
  # The graphics driver keeps its allocations to the end.
  export ASAN_OPTIONS=detect_leaks=0
}

# stored FOLDER KEY: what the game has flushed.
stored() {
  /usr/bin/python3 -c 'import sqlite3, sys
for row in sqlite3.connect(sys.argv[1]).execute("SELECT value FROM preferences WHERE key = ?", sys.argv[2:]):
    print(row[0])' "$1/preferences.db" "$2" 2>/dev/null
}

# expect_report CONDITION PLAYTEST_ARGUMENTS...: the condition is Python, over the fields of the report.
expect_report() {
  local condition=$1
  shift
  "$bin/playtest" "$@" | tee "$scratch/report" || fail "playtest $*"
  tail -n 1 "$scratch/report" |
    /usr/bin/python3 -c 'import json, sys; sys.exit(not eval(sys.argv[1], json.load(sys.stdin)))' "$condition" ||
    fail "playtest $*: $condition"
}
