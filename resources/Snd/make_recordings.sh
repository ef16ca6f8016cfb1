#!/usr/bin/env bash
# Makes the recordings of one language from its "speech.txt" (file name, tab,
# text to say) with espeak-ng; the same input gives the same files.
set -euo pipefail
list=$1 voice=$2 out=$3 stamp=$4
mkdir -p "$out"
while IFS=$'\t' read -r name text; do
  [ -n "$name" ] || continue
  espeak-ng -v "$voice" -s 150 -w "$out/$name.wav.tmp" -- "$text"
  mv "$out/$name.wav.tmp" "$out/$name.wav"
done < "$list"
touch "$stamp"
