# No content is missing, and every label fits in every language.
"$1/playtest" check
