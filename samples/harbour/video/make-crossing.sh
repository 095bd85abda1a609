#!/bin/sh
# Makes crossing.webm beside this script: the frames that crossing.js draws,
# rendered by rsvg-convert, with a quiet swell of waves synthesised by ffmpeg,
# encoded as VP9 with Opus sound. Run it again after changing crossing.js.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seconds=8
fps=24
node "$here/crossing.js" "$work" "$seconds" "$fps"
for svg in "$work"/frame-*.svg; do
  rsvg-convert --output "${svg%.svg}.png" "$svg"
done
ffmpeg -loglevel error -y \
  -framerate "$fps" -i "$work/frame-%04d.png" \
  -f lavfi -i "anoisesrc=color=brown:amplitude=0.6:duration=$seconds:seed=11" \
  -filter_complex "[1:a]lowpass=f=420,volume='0.28+0.16*sin(2*PI*t/4)':eval=frame,afade=t=in:d=1,afade=t=out:st=$((seconds - 2)):d=2[waves]" \
  -map 0:v -map "[waves]" \
  -c:v libvpx-vp9 -b:v 0 -crf 40 -row-mt 1 -deadline good -cpu-used 2 -pix_fmt yuv420p \
  -c:a libopus -b:a 32k -ac 1 \
  -t "$seconds" "$work/crossing.webm"
mv "$work/crossing.webm" "$here/crossing.webm"
ls -l "$here/crossing.webm"
