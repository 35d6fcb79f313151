# Every level can be won with what it is meant for, and neither driving nor upgrades can be left out.
source "$(dirname "$0")/common.bash"

# A race is chaotic, so a level gets several tries: only one that is all but hopeless fails.
expect_report 'levels == finished == first == missions == 78' levels --retries 16
expect_report 'first <= 15' levels --driver idle
expect_report 'first <= 3' levels --location 6 --truck 0 --upgrades 0 --retries 0
