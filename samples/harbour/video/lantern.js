#!/usr/bin/env node
'use strict';
// Draws the dock lantern's sprite sheet: an oil lantern hanging from its post,
// its flame flickering in the evening wind, in eight frames laid out in a row,
// each frame 150 x 260.
//
//   node lantern.js OUT.svg
//
// The frame table that goes with it (frame i at x = 150 i, y 0) is in the scenes
// that show the lantern.

const fs = require('fs');

const out = process.argv[2];
if (!out) {
  process.stderr.write('usage: lantern.js OUT.svg\n');
  process.exit(1);
}
const frames = 8;
const W = 150;
const H = 260;

// The flame of frame i: a height, a lean and a glow that wander without a visible beat.
function flame(i) {
  const a = (2 * Math.PI * i) / frames;
  return {
    height: 30 + 5 * Math.sin(a) + 3 * Math.sin(3 * a + 1),
    lean: 3 * Math.sin(2 * a + 0.5),
    glow: 0.8 + 0.12 * Math.sin(a + 2) + 0.06 * Math.sin(5 * a),
  };
}

function lantern(i) {
  const f = flame(i);
  const cx = 75;
  const base = 176;  // where the flame sits on the wick
  const tipX = cx + f.lean;
  const tipY = base - f.height;
  return `<g transform="translate(${i * W} 0)">
    <circle cx="${cx}" cy="${base - 14}" r="${(70 * f.glow).toFixed(1)}" fill="url(#glow)" opacity="${f.glow.toFixed(2)}"/>
    <!-- the post, its bracket, and the ring the lantern hangs by -->
    <rect x="2" y="0" width="12" height="${H}" fill="#1b2a34"/>
    <path d="M8 40 L${cx} 40 L${cx} 62" stroke="#1b2a34" stroke-width="7" fill="none" stroke-linecap="round"/>
    <circle cx="${cx}" cy="70" r="9" stroke="#1b2a34" stroke-width="5" fill="none"/>
    <!-- the cap -->
    <path d="M${cx - 36} 106 L${cx} 80 L${cx + 36} 106 Z" fill="#2b3440"/>
    <rect x="${cx - 40}" y="104" width="80" height="9" rx="3" fill="#1b2a34"/>
    <!-- the glass, lit from inside -->
    <path d="M${cx - 32} 113 L${cx + 32} 113 L${cx + 28} 198 L${cx - 28} 198 Z" fill="url(#glass)"/>
    <path d="M${tipX.toFixed(1)} ${tipY.toFixed(1)} C${cx + 11} ${base - 14} ${cx + 9} ${base} ${cx} ${base} ` +
          `C${cx - 9} ${base} ${cx - 11} ${base - 14} ${tipX.toFixed(1)} ${tipY.toFixed(1)} Z" fill="#ffb347"/>
    <path d="M${(cx + f.lean * 0.6).toFixed(1)} ${(base - f.height * 0.55).toFixed(1)} C${cx + 5} ${base - 8} ${cx + 4} ${base} ${cx} ${base} ` +
          `C${cx - 4} ${base} ${cx - 5} ${base - 8} ${(cx + f.lean * 0.6).toFixed(1)} ${(base - f.height * 0.55).toFixed(1)} Z" fill="#fff3c4"/>
    <!-- the frame round the glass -->
    <g stroke="#1b2a34" stroke-width="5" fill="none">
      <path d="M${cx - 32} 113 L${cx - 28} 198 M${cx + 32} 113 L${cx + 28} 198 M${cx} 113 L${cx} 150"/>
    </g>
    <rect x="${cx - 36}" y="196" width="72" height="12" rx="3" fill="#1b2a34"/>
    <path d="M${cx - 20} 208 L${cx + 20} 208 L${cx + 12} 222 L${cx - 12} 222 Z" fill="#2b3440"/>
  </g>`;
}

let body = '';
for (let i = 0; i < frames; i++) body += lantern(i);
fs.writeFileSync(out, `<svg xmlns="http://www.w3.org/2000/svg" width="${frames * W}" height="${H}" viewBox="0 0 ${frames * W} ${H}">
  <defs>
    <radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffd27a" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#ffb347" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="glass" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffe9b0" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#f2a65a" stop-opacity="0.75"/>
    </linearGradient>
  </defs>
  ${body}
</svg>
`);
