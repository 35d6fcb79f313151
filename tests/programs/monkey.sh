# Random presses, from a new save and from one far into the game, log no error and always lead back to the map.
# Each seed and kind of save is as likely to find a fault as any other; `playtest monkey` runs longer ones by hand.
source "$(dirname "$0")/common.bash"

expect_report 'not stuck' monkey --seed 3 --frames 6000
printf 'given veteran\ngiven reached 4 7\ngiven truck 4\ngiven upgrades 3\ngiven coins 250000\n' >"$scratch/given.play"
"$bin/playtest" run "$scratch/given.play" --data-dir "$scratch/advanced" >/dev/null || fail "the advanced save"
expect_report 'not stuck' monkey --seed 4 --frames 6000 --data-dir "$scratch/advanced"
