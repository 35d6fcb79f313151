# Every scene opens, runs and draws without an error.
"$1/playtest" scenes
