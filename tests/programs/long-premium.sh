# A truck bought with money is strong, but it does not win by itself: left alone it wins at most a tenth of the levels,
# and firing alone at most a quarter.
source "$(dirname "$0")/common.bash"

for truck in 2 3; do
  expect_report 'first <= 7' levels --truck "$truck" --upgrades 6 --driver idle
  expect_report 'first <= 19' levels --truck "$truck" --upgrades 6 --driver fire
done
