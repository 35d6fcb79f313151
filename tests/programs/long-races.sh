# Two hundred races in one process hold no more memory than twenty did.
source "$(dirname "$0")/common.bash"

expect_report 'races == 200 and growth < 0.05' soak --races 200
