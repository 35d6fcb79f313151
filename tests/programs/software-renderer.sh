# With SDL's own software renderer, which players choose where no graphics driver works, a race draws and plays,
# though its full-screen triangles once overflowed that renderer.
source "$(dirname "$0")/common.bash"
start_display
export SDL_AUDIODRIVER=none SDL_RENDER_DRIVER=software
save=$scratch/save
log=$scratch/log

"$bin/rivetmaw" --data-dir "$save" --scene 1_3 --verbose --timings >"$scratch/pictures" 2>"$log" &
game=$!
started+=($game)
pictures() { grep -c '^picture' "$scratch/pictures" || true; }
alive() { kill -0 $game 2>/dev/null || fail "the game died: $(tail -n 3 "$log")"; }
entered() { alive && grep -q "^info: state $1\$" "$log"; }

eventually "the booster offer opens" entered ToDoList
window=$(xdotool search --onlyvisible --name '^Rivetmaw$' | head -n 1)
xdotool windowfocus "$window" key Escape
eventually "the race starts" entered Race
drawn=$(pictures)
race_drew() { alive && [ "$(pictures)" -ge $((drawn + 120)) ]; }
eventually "the race draws 120 pictures" race_drew

kill -TERM $game
wait $game || fail "the game ended with status $?"
