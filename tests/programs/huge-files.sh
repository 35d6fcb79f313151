# A file of the data folder far larger than one of its kind can be is refused in one line that names it, before any of
# it is read, and the game goes on.
source "$(dirname "$0")/common.bash"
export ASAN_OPTIONS=detect_leaks=0

for name in services.toml analytics.jsonl reminders.txt; do
  folder=$scratch/$name
  mkdir "$folder"
  # Sparse, so it takes no room on the disk; read whole, it would take 100 GB of memory.
  truncate -s 100G "$folder/$name"
  output=$("$bin/playtest" run - --data-dir "$folder" 2>&1 <<'STEPS'
given veteran
start Levels
wait 2
STEPS
  ) || fail "with a huge $name: $output"
  refusals=$(grep -c "^warning: $folder/$name is not read: it holds 107374182400 bytes" <<<"$output" || true)
  [ "$refusals" = 1 ] || fail "a huge $name was refused $refusals times: $output"
  echo "$name: $(grep -m1 "is not read" <<<"$output")"
done
