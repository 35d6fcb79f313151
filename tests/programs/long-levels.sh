# Every level can be won with what it is meant for, and neither driving nor upgrades can be left out.
source "$(dirname "$0")/common.bash"

# A race is chaotic, so a level gets several tries, each a race of its own: only one that is all but hopeless fails.
expect_report 'levels == finished == first == missions == 78 and repeated_races == 0' levels --retries 16
expect_report 'first <= 15' levels --driver idle
expect_report 'first <= 3' levels --location 6 --truck 0 --upgrades 0 --retries 0

# What follows is counted over seeds of this test's own, with limits that the twelve seeds docs/balance.md reports on
# keep in each group of as many seeds, so that a change which deals the races anew does not fail them by chance.

# Racing decides: rockets alone win at most 15 % of the races, the bosses at most a quarter of theirs, and none of them
# in every seed.
expect_report 'first_share <= 15 and sum(won["9"] for won in wins.values()) <= 4 and all(won["9"] < 3 for won in wins.values())' \
  levels --driver fire --seeds 3 --retries 0
# A truck bought with money is strong, not self-driving: at its top level, left alone it wins at most 10 % of the
# races, and firing alone at most 25 % of the levels (19 of 78).
for truck in 2 3; do
  expect_report 'first_share <= 10' levels --truck "$truck" --upgrades 6 --driver idle --seeds 3 --retries 0
  expect_report 'first <= 19' levels --truck "$truck" --upgrades 6 --driver fire --retries 0
done

# The boss is the hardest story race of its location: over eight seeds it is won at most once more often than level 8,
# which is as far as a group of eight of the judging seeds has it above (location 4).
"$bin/playtest" levels --level 8 --seeds 8 --retries 0 | tail -n 1 >"$scratch/before-boss" || fail "levels --level 8"
"$bin/playtest" levels --level 9 --seeds 8 --retries 0 | tail -n 1 >"$scratch/boss" || fail "levels --level 9"
/usr/bin/python3 - "$scratch/before-boss" "$scratch/boss" <<'PYTHON' || fail "a boss is won more easily than the race before it"
import json, sys
before, boss = (json.load(open(name))["wins"] for name in sys.argv[1:])
easier = [location for location in boss if boss[location]["9"] > before[location]["8"] + 1]
print("level 8 and boss wins of 8:", {location: (before[location]["8"], boss[location]["9"]) for location in boss})
sys.exit(bool(easier))
PYTHON
