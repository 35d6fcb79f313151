# The real game quits as the player does, its save among what runs then, on SIGTERM, on SIGINT and when its terminal
# closes (SIGHUP).
source "$(dirname "$0")/common.bash"
start_display
export SDL_AUDIODRIVER=none
# Else a program started in the background ignores SIGINT.
set -m

for signal in TERM INT HUP; do
  save=$scratch/$signal
  "$bin/rivetmaw" --data-dir "$save" &
  game=$!
  started+=($game)
  eventually "the window opens" xdotool search --onlyvisible --pid $game --name '^Rivetmaw$' >/dev/null
  eventually "the session begins" grep -qs '"session":"start"' "$save/analytics.jsonl"
  kill -$signal $game
  status=0
  wait $game || status=$?
  [ $status = 0 ] || fail "SIG$signal ended the game with status $status"
  [[ $(tail -n 1 "$save/analytics.jsonl") == *'"session":"end"'* ]] || fail "SIG$signal did not quit the game"
done
