# What the game cannot start with is refused in one line and with a failing status.
source "$(dirname "$0")/common.bash"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch ASAN_OPTIONS=detect_leaks=0

# refused REASON PROGRAM ARGUMENT...
refused() {
  local reason=$1 output
  shift
  if output=$(timeout 30 "$@" 2>&1); then fail "$* was accepted"; fi
  [[ $output == rivetmaw:*"$reason"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

game=("$bin/rivetmaw" --data-dir "$scratch/save")
refused "--turbo" "${game[@]}" --turbo
refused "not a size" "${game[@]}" --size big
refused "no scene" "${game[@]}" --scene Moon
refused "display" "${game[@]}"
refused "display" env -u XDG_RUNTIME_DIR "${game[@]}"

touch "$scratch/file"
refused "$scratch/file" "$bin/rivetmaw" --data-dir "$scratch/file/save"

cp "$bin/rivetmaw" "$scratch/"
refused "art/index.tsv" "$scratch/rivetmaw" --data-dir "$scratch/save"

# Pictures are read once there is a window.
start_display
cp -r "$bin/data" "$scratch/"
for page in "$scratch"/data/art/*.page; do echo damaged >"$page"; done
refused ".page: a baked picture is damaged" "$scratch/rivetmaw" --data-dir "$scratch/save"
