#!/usr/bin/env bash
# With the default settings the game opens no network socket; with an address it does, so the trace would show one.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The leak checker cannot work under a tracer.
export ASAN_OPTIONS=detect_leaks=0

sockets() {
  strace -f -qq -e trace=socket -o "$work/trace" "$bin/playtest" run - --data-dir "$work/$1" >/dev/null <<'STEPS'
given veteran
until scene MainPreloader
wait 2
restart
start Services
press video
wait 5
press buy
press store_sheet/btnConfirm
press terms
press enterFinish
press enterMap
restart
start Offerwalls
press _btnCond1
wait 1
STEPS
  grep -c AF_INET "$work/trace" >"$work/$1.count" || true
}

mkdir "$work/addressed"
echo 'addresses.configuration = "https://127.0.0.1:1"' >"$work/addressed/services.toml"
sockets default
sockets addressed
echo "sockets: $(<"$work/default.count") by default, $(<"$work/addressed.count") with an address"
(($(<"$work/default.count") == 0 && $(<"$work/addressed.count") > 0))
