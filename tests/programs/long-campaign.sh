# A new player gets through the whole game without paying, and has something to buy all along.
source "$(dirname "$0")/common.bash"

expect_report 'completed == 78 and races <= 160 and not paid and 3 * purchases >= races' campaign
