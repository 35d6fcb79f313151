# On a machine without a browser the opener fails: the game says so in one notice that names the page's file, and
# collects the opener as it ends rather than leave it a zombie until the quit.
source "$(dirname "$0")/common.bash"
start_display
export SDL_AUDIODRIVER=none
save=$scratch/save

# An opener that, as on such a machine, finds nothing to open a page with, and leaves what it was given behind.
mkdir "$scratch/tools"
cat >"$scratch/tools/xdg-open" <<EOF
#!/bin/sh
echo "\$@" >"$scratch/opened"
exit 3
EOF
chmod +x "$scratch/tools/xdg-open"

PATH="$scratch/tools:$PATH" "$bin/rivetmaw" --data-dir "$save" --size 1024x768 --verbose 2>"$scratch/log" &
game=$!
started+=($game)
eventually "the window opens" xdotool search --onlyvisible --name '^Rivetmaw$' >"$scratch/window"
window=$(head -n 1 "$scratch/window")

# Where the controls are, from the same screens without a window: the age gate, then the consent window's link.
ages=$(printf 'tap btnUp\n%.0s' {1..18})
controls=$(printf 'until visible listPosition\n%s\nwait 0.5\ntree\npress btnOk\nuntil visible _link\ntree\n' "$ages" |
  "$bin/playtest" run - --size 1024x768)
click() {
  [[ $controls =~ /$1\ \[([0-9]+),([0-9]+)\ ([0-9]+)x([0-9]+)\] ]] || fail "there is no $1"
  local box=("${BASH_REMATCH[@]:1}")
  xdotool mousemove --window "$window" $((box[0] + box[2] / 2)) $((box[1] + box[3] / 2)) click 1
}
eventually "the age gate opens" grep -q '^info: window agePicker open$' "$scratch/log"
for _ in {1..18}; do
  click btnUp
  sleep 0.1
done
click btnOk
eventually "the consent window opens" grep -q '^info: window _GdprWindow open$' "$scratch/log"
click _link

eventually "the opener runs" test -s "$scratch/opened"
[[ $(cat "$scratch/opened") == file://*/pages/privacy-policy.html ]] || fail "it was given $(cat "$scratch/opened")"
no_zombie() { ! ps --ppid "$game" -o stat= | grep -q Z; }
eventually "the ended opener is collected" no_zombie
said() { grep -c '^warning: Nothing could open .*/pages/privacy-policy.html$' "$scratch/log" || true; }
eventually "the game says that nothing could open the page" test "$(said)" -gt 0
sleep 1
[ "$(said)" = 1 ] || fail "it said so $(said) times"

kill -TERM $game
wait $game || fail "the game ended with status $?"
