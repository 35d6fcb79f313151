# Every tour can be played and drawn.
source "$(dirname "$0")/common.bash"
"$bin/playtest" gallery "$scratch"
