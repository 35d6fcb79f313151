# Every level can be won with what it is meant for, and neither driving nor upgrades can be left out.
source "$(dirname "$0")/common.bash"

# A race is chaotic, so a level gets several tries: only one that is all but hopeless fails.
expect_report 'levels == finished == first == missions == 78' levels --retries 16
expect_report 'first <= 15' levels --driver idle
expect_report 'first <= 3' levels --location 6 --truck 0 --upgrades 0 --retries 0
# Racing decides: rockets alone win at most 15 % of the levels (11 of 78), however many rivals they wreck.
expect_report 'first <= 11' levels --driver fire
# A truck bought with money is strong, not self-driving: at its top level, left alone it wins at most 10 % of the levels
# (7 of 78), and firing alone at most 25 % (19).
for truck in 2 3; do
  expect_report 'first <= 7' levels --truck "$truck" --upgrades 6 --driver idle --retries 0
  expect_report 'first <= 19' levels --truck "$truck" --upgrades 6 --driver fire --retries 0
done

# The boss is the hardest story race of its location: over eight seeds it is won no more often than level 8.
"$bin/playtest" levels --level 8 --seeds 8 --retries 0 | tail -n 1 >"$scratch/before-boss" || fail "levels --level 8"
"$bin/playtest" levels --level 9 --seeds 8 --retries 0 | tail -n 1 >"$scratch/boss" || fail "levels --level 9"
/usr/bin/python3 - "$scratch/before-boss" "$scratch/boss" <<'PYTHON' || fail "a boss is won more easily than the race before it"
import json, sys
before, boss = (json.load(open(name))["wins"] for name in sys.argv[1:])
easier = [location for location in boss if boss[location]["9"] > before[location]["8"]]
print("level 8 and boss wins of 8:", {location: (before[location]["8"], boss[location]["9"]) for location in boss})
sys.exit(bool(easier))
PYTHON
