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

# damaged REASON FILE...: the game with these baked files spoilt is refused for that reason.
damaged() {
  local reason=$1 file
  shift
  rm -rf "$scratch/data"
  cp -r "$bin/data" "$scratch/"
  for file in "$@"; do echo damaged >"$scratch/data/$file"; done
  refused "$reason" "$scratch/rivetmaw" --data-dir "$scratch/save"
}
damaged "main.ttf: cannot be read as a font" fonts/main.ttf
damaged "text/en-US/app.toml:1:" text/en-US/app.toml
damaged "sound/index.tsv:1:" sound/index.tsv

# missing REASON FILE: the game without this baked file is refused for that reason.
missing() {
  rm -rf "$scratch/data"
  cp -r "$bin/data" "$scratch/"
  rm "$scratch/data/$2"
  refused "$1" "$scratch/rivetmaw" --data-dir "$scratch/save"
}
missing "config/trucks/Car_Player_0.toml" config/trucks/Car_Player_0.toml
damaged "config/PriceConfigSettings.toml:1:" config/PriceConfigSettings.toml
damaged "art/ui_0.page: a baked picture is damaged" art/ui_0.page
damaged "tracks/3_10.toml:1:" tracks/3_10.toml
damaged "config/locations/4.toml:1:" config/locations/4.toml
damaged "config/store.toml:1:" config/store.toml

# misspelt REASON FILE FROM TO: the game with the first FROM of that baked file turned into TO is refused.
misspelt() {
  rm -rf "$scratch/data"
  cp -r "$bin/data" "$scratch/"
  sed -i "0,/$3/s//$4/" "$scratch/data/$2"
  refused "$1" "$scratch/rivetmaw" --data-dir "$scratch/save"
}
misspelt "$(grep -m1 -n '^\[\[section\]\]' "$bin/data/tracks/2_12.toml" | cut -d: -f1): sectoin: no such key; did you mean section?" \
  tracks/2_12.toml '\[\[section\]\]' '[[sectoin]]'
misspelt "no sprite 'w6_finsh'" config/locations/6.toml '"w6_finish"' '"w6_finsh"'
misspelt "pictrue: no such key; did you mean picture?" config/gameService.toml 'picture =' 'pictrue ='

start_display
damaged ".page: a baked picture is damaged" $(cd "$bin/data" && echo art/*.page)
