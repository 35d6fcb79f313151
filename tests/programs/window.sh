# The real game opens a window that can be resized, answers the mouse, keeps a second copy out and saves on SIGTERM.
source "$(dirname "$0")/common.bash"
start_display
export SDL_AUDIODRIVER=none
save=$scratch/save

"$bin/rivetmaw" --data-dir "$save" --verbose 2>"$scratch/log" &
game=$!
started+=($game)
eventually "the window opens" xdotool search --onlyvisible --name '^Rivetmaw$' >"$scratch/window"
window=$(head -n 1 "$scratch/window")
xdotool windowsize --sync "$window" 1024 768

if refusal=$("$bin/rivetmaw" --data-dir "$save" 2>&1); then fail "a second copy started"; fi
[[ $refusal == *running* ]] || fail "the second copy said: $refusal"

# The buttons are only there if the game has followed the window to its new size.
controls=$(printf 'press btnUp\nwait 2\ntree\n' | "$bin/playtest" run - --size 1024x768)
click() {
  [[ $controls =~ /$1\ \[([0-9]+),([0-9]+)\ ([0-9]+)x([0-9]+)\] ]] || fail "there is no $1"
  local box=("${BASH_REMATCH[@]:1}")
  xdotool mousemove --window "$window" $((box[0] + box[2] / 2)) $((box[1] + box[3] / 2)) click 1
}
# The clicks wait for the game to say that the age gate is open, and the check for the save that they make.
eventually "the age gate opens" grep -q '^info: window agePicker open$' "$scratch/log"
click btnUp
click btnOk
answered() { [[ $(stored "$save" ProgressManager+Settings+p_settings) == *"<showAge>true<"* ]]; }
eventually "the clicks answer the age gate" answered

kill -TERM $game
wait $game || fail "the game ended with status $?"
# What runs on quitting, the store's save among it, has run: the analytics session was closed.
[[ $(tail -n 1 "$save/analytics.jsonl") == *'"session":"end"'* ]] || fail "SIGTERM did not quit the game"
