# Each layer knows only the ones below it, and the game leaves third-party libraries to them.
source "$(dirname "$0")/common.bash"

game='app|vehicle|race|race_ui|map|garage|rewards|services|debug'
! grep -rnE "#include \"($game|playtest)/" src/engine src/platform || fail "a lower layer includes the game"
! grep -rn '#include "platform/' src/engine || fail "the engine includes the platform"
! grep -rnE '#include <[^>]*\.h(pp)?>' src --exclude-dir=engine --exclude-dir=platform | grep -vE '<(fmt|glm)/' ||
  fail "the game includes a third-party header"
