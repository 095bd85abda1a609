#!/usr/bin/env node
'use strict';
// Draws the frames of the crossing: the ferry's stern at night, its wake, and
// the harbour lights shrinking on the horizon as the ferry pulls away.
//
//   node crossing.js OUT_DIR [SECONDS] [FPS]
//
// Writes OUT_DIR/frame-0000.svg and on, 960 x 540. make-crossing.sh renders and
// encodes them.

const fs = require('fs');
const path = require('path');

const [outDir, secondsArg, fpsArg] = process.argv.slice(2);
if (!outDir) {
  process.stderr.write('usage: crossing.js OUT_DIR [SECONDS] [FPS]\n');
  process.exit(1);
}
const seconds = Number(secondsArg || 8);
const fps = Number(fpsArg || 24);
const W = 960;
const H = 540;
const horizon = 300;

// A fixed scattering of stars, the same in every frame.
function stars() {
  let seed = 7;
  const next = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
  let out = '';
  for (let i = 0; i < 60; i++) {
    const x = next() * W, y = next() * (horizon - 40), r = 0.6 + next() * 1.1;
    out += `<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="${r.toFixed(2)}" opacity="${(0.35 + next() * 0.5).toFixed(2)}"/>`;
  }
  return `<g fill="#e8ecff">${out}</g>`;
}
const starField = stars();

// The harbour: a pier, sheds and a lighthouse, with its lamps; scaled about its
// foot on the horizon as it falls behind.
function harbour(scale, t) {
  const lamps = [[-150, -14], [-110, -14], [-70, -14], [-30, -14], [10, -14], [50, -14], [-95, -46], [-40, -58], [120, -92]];
  let glow = '', reflections = '';
  lamps.forEach(([x, y], i) => {
    const flicker = 0.85 + 0.15 * Math.sin(t * 7 + i * 1.7);
    glow += `<circle cx="${x}" cy="${y}" r="16" fill="url(#lamp)" opacity="${(0.9 * flicker).toFixed(2)}"/>` +
            `<circle cx="${x}" cy="${y}" r="3" fill="#fff1c2"/>`;
    if (y > -20) {
      for (let k = 1; k <= 5; k++) {
        const wobble = 4 * Math.sin(t * 3 + k * 1.3 + i);
        reflections += `<rect x="${(x - 6 + wobble).toFixed(1)}" y="${6 + k * 9}" width="${12 - k}" height="2.5" rx="1.2" ` +
                       `fill="#ffcc66" opacity="${(0.55 - k * 0.08).toFixed(2)}"/>`;
      }
    }
  });
  // The beam sweeps to and fro over the sky; it never points into the sea.
  const beamAngle = -14 - 10 * Math.sin(t * 0.9);
  return `<g transform="translate(300 ${horizon}) scale(${scale.toFixed(4)})">
    <g fill="#0a0f1f">
      <rect x="-190" y="-10" width="270" height="10"/>
      <rect x="-120" y="-40" width="60" height="30"/>
      <path d="M-60 -10 L-60 -52 L-20 -70 L20 -52 L20 -10 Z"/>
      <path d="M110 0 L114 -84 L126 -84 L130 0 Z"/>
      <rect x="108" y="-100" width="24" height="16"/>
    </g>
    <g transform="translate(120 -92) rotate(${beamAngle.toFixed(1)})">
      <path d="M0 0 L420 -22 L420 22 Z" fill="url(#beam)"/>
    </g>
    ${glow}
    ${reflections}
  </g>`;
}

// Light on the water under the moon: short dashes that drift and shimmer.
function moonPath(t) {
  let out = '';
  for (let row = 0; row < 14; row++) {
    const y = horizon + 8 + row * row * 1.2 + row * 6;
    const spread = 10 + row * 9;
    for (let k = -2; k <= 2; k++) {
      const x = 740 + k * spread * 0.8 + 10 * Math.sin(t * 1.4 + row * 0.9 + k);
      const width = (spread * 0.5) * (0.6 + 0.4 * Math.sin(t * 2.1 + row + k * 2));
      out += `<rect x="${(x - width / 2).toFixed(1)}" y="${y.toFixed(1)}" width="${Math.max(2, width).toFixed(1)}" ` +
             `height="${(1.5 + row * 0.25).toFixed(2)}" rx="1" opacity="${(0.5 - row * 0.025).toFixed(2)}"/>`;
    }
  }
  return `<g fill="#f0f0d8">${out}</g>`;
}

// The wake: foam lines from the stern towards the horizon, moving away.
function wake(t) {
  let out = '';
  for (const side of [-1, 1]) {
    const offset = (t * 90) % 40;
    out += `<path d="M${480 + side * 60} ${H} L${300 + side * 18} ${horizon + 6}" stroke="#cfd8f0" stroke-width="3" ` +
           `stroke-dasharray="26 14" stroke-dashoffset="${offset.toFixed(1)}" opacity="0.35" fill="none"/>`;
  }
  out += `<path d="M430 ${H} Q390 ${horizon + 120} 300 ${horizon + 6} Q380 ${horizon + 140} 530 ${H} Z" fill="#8fa0c8" opacity="0.12"/>`;
  return out;
}

// The stern rail in the foreground, dark against the water, rising and falling with the swell.
function rail(t) {
  const swell = 3 * Math.sin(t * 1.1);
  let posts = '';
  for (let x = 20; x < W; x += 84) posts += `<rect x="${x}" y="${478 + swell}" width="8" height="70"/>`;
  return `<g fill="#05070f">
    <rect x="0" y="${470 + swell}" width="${W}" height="10" rx="4"/>
    ${posts}
    <rect x="0" y="${522 + swell}" width="${W}" height="30"/>
  </g>`;
}

function frame(t) {
  const u = Math.min(1, t / seconds);
  const eased = u * u * (3 - 2 * u);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#0f1630"/>
      <stop offset="0.75" stop-color="#2c3a66"/>
      <stop offset="1" stop-color="#4d4f7a"/>
    </linearGradient>
    <linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#27365a"/>
      <stop offset="1" stop-color="#0b1020"/>
    </linearGradient>
    <radialGradient id="lamp" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffe7a0"/>
      <stop offset="1" stop-color="#ffcc66" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="beam" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#fff1c2" stop-opacity="0.32"/>
      <stop offset="1" stop-color="#fff1c2" stop-opacity="0"/>
    </linearGradient>
    <radialGradient id="moonGlow" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#f0f0d8" stop-opacity="0.5"/>
      <stop offset="1" stop-color="#f0f0d8" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <rect width="${W}" height="${horizon}" fill="url(#sky)"/>
  ${starField}
  <circle cx="740" cy="90" r="80" fill="url(#moonGlow)"/>
  <circle cx="740" cy="90" r="24" fill="#f0f0d8"/>
  <rect y="${horizon}" width="${W}" height="${H - horizon}" fill="url(#sea)"/>
  ${moonPath(t)}
  ${wake(t)}
  ${harbour(1 - 0.62 * eased, t)}
  ${rail(t)}
</svg>
`;
}

fs.mkdirSync(outDir, { recursive: true });
const count = Math.round(seconds * fps);
for (let i = 0; i < count; i++) {
  fs.writeFileSync(path.join(outDir, `frame-${String(i).padStart(4, '0')}.svg`), frame(i / fps));
}
