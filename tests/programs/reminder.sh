# The reminder program refuses a file that it cannot read in one line, with a failing status, and nothing pending is
# no error.
source "$(dirname "$0")/common.bash"
reminder=$bin/rivetmaw-reminder

mkdir "$scratch/folder"
if output=$(timeout 10 "$reminder" "$scratch/folder" 2>&1); then fail "a folder was taken for reminders"; fi
[[ $output == "rivetmaw-reminder: $scratch/folder is a folder"* && $output != *$'\n'* ]] || fail "it said: $output"

for file in "$scratch/missing" "$scratch/empty"; do
  [ "$file" = "$scratch/missing" ] || : >"$file"
  output=$(timeout 10 "$reminder" "$file" 2>&1) || fail "$file: $output"
  [ -z "$output" ] || fail "$file: $output"
done
