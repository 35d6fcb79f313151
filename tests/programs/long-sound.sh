# A real race, heard through SDL's disk driver, has music and effects, follows pause and both switches, and never
# reaches full scale.
source "$(dirname "$0")/common.bash"
tools/record-race --check --bin "$bin" || fail "what the race played"
