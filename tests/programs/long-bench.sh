# A frame of the busiest race costs no more on a track ten times as long: the bench fails its own check when it does.
source "$(dirname "$0")/common.bash"

"$bin/playtest" bench --seed 90417 | tail -n 1 || fail "playtest bench"
