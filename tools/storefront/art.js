'use strict';
// Pictures and archives for the local storefront: a PNG writer, a few painted
// motifs for covers and backgrounds, and a minimal ZIP writer. Everything is
// drawn here from solid colours and simple shapes, so the output is
// deterministic and needs nothing but node's zlib.

const zlib = require('zlib');

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(buffers) {
  let c = 0xffffffff;
  for (const buf of [].concat(buffers)) {
    for (let i = 0; i < buf.length; i++) c = CRC_TABLE[(c ^ buf[i]) & 0xff] ^ (c >>> 8);
  }
  return (c ^ 0xffffffff) >>> 0;
}

function parseColour(hex) {
  const m = /^#?([0-9a-f]{6})$/i.exec(hex);
  if (!m) throw new Error(`not a colour: ${hex}`);
  const v = parseInt(m[1], 16);
  return [(v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff];
}

function mix(a, b, t) {
  return a.map((x, i) => Math.round(x + (b[i] - x) * t));
}

/// An RGB picture in memory; every drawing call clips to the picture.
class Canvas {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.pixels = Buffer.alloc(width * height * 3);
  }

  set(x, y, rgb) {
    if (x < 0 || y < 0 || x >= this.width || y >= this.height) return;
    const i = (y * this.width + x) * 3;
    this.pixels[i] = rgb[0];
    this.pixels[i + 1] = rgb[1];
    this.pixels[i + 2] = rgb[2];
  }

  verticalGradient(top, bottom) {
    for (let y = 0; y < this.height; y++) {
      const rgb = mix(top, bottom, y / Math.max(1, this.height - 1));
      for (let x = 0; x < this.width; x++) this.set(x, y, rgb);
    }
  }

  rect(x0, y0, w, h, rgb) {
    for (let y = Math.max(0, Math.floor(y0)); y < Math.min(this.height, y0 + h); y++) {
      for (let x = Math.max(0, Math.floor(x0)); x < Math.min(this.width, x0 + w); x++) this.set(x, y, rgb);
    }
  }

  circle(cx, cy, r, rgb) {
    for (let y = Math.floor(cy - r); y <= cy + r; y++) {
      for (let x = Math.floor(cx - r); x <= cx + r; x++) {
        if ((x - cx) ** 2 + (y - cy) ** 2 <= r * r) this.set(x, y, rgb);
      }
    }
  }

  /// Fills a triangle given by three [x, y] corners.
  triangle(a, b, c, rgb) {
    const minY = Math.floor(Math.min(a[1], b[1], c[1]));
    const maxY = Math.ceil(Math.max(a[1], b[1], c[1]));
    const minX = Math.floor(Math.min(a[0], b[0], c[0]));
    const maxX = Math.ceil(Math.max(a[0], b[0], c[0]));
    const side = (p, q, x, y) => (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]);
    for (let y = minY; y <= maxY; y++) {
      for (let x = minX; x <= maxX; x++) {
        const s1 = side(a, b, x, y);
        const s2 = side(b, c, x, y);
        const s3 = side(c, a, x, y);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) this.set(x, y, rgb);
      }
    }
  }

  /// Fills everything below a wavy horizon that sits at `level` (0..1 of the height).
  hills(level, amplitude, waves, phase, rgb) {
    for (let x = 0; x < this.width; x++) {
      const t = x / this.width;
      const top = this.height * (level + amplitude * Math.sin((t * waves + phase) * Math.PI * 2));
      for (let y = Math.max(0, Math.floor(top)); y < this.height; y++) this.set(x, y, rgb);
    }
  }

  png() {
    return encodePng(this.width, this.height, this.pixels);
  }
}

function pngChunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32([head.subarray(4), data]), 0);
  return Buffer.concat([head, data, crc]);
}

/// Encodes 8-bit RGB pixels (row after row, no padding) as a PNG file.
function encodePng(width, height, rgb) {
  const stride = width * 3;
  const raw = Buffer.alloc((stride + 1) * height);
  for (let y = 0; y < height; y++) rgb.copy(raw, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bit depth
  header[9] = 2; // colour type: RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    pngChunk('IHDR', header),
    pngChunk('IDAT', zlib.deflateSync(raw)),
    pngChunk('IEND', Buffer.alloc(0)),
  ]);
}

/// Paints a scene from a palette {sky, horizon, ground, sun} and a motif name.
/// `variant` shifts the composition so screenshots of one game differ.
function paint(width, height, palette, motif, variant = 0) {
  const c = new Canvas(width, height);
  const sky = parseColour(palette.sky);
  const horizon = parseColour(palette.horizon || palette.sky);
  const ground = parseColour(palette.ground);
  const sun = parseColour(palette.sun);
  const accent = parseColour(palette.accent || '#f4f1e8');
  c.verticalGradient(sky, horizon);
  const shift = (variant % 4) * 0.17;
  c.circle(width * (0.72 - shift), height * 0.24, Math.min(width, height) * 0.11, sun);
  c.hills(0.62, 0.03, 1.5, shift, mix(ground, horizon, 0.45));
  c.hills(0.72, 0.025, 2.5, 0.3 + shift, ground);
  const u = Math.min(width, height) / 10;
  const base = height * 0.72;
  const cx = width * (0.35 + shift / 2);
  switch (motif) {
    case 'boat':
      c.rect(cx - 2 * u, base - 0.6 * u, 4 * u, 0.6 * u, accent);
      c.triangle([cx, base - 3.4 * u], [cx, base - 0.8 * u], [cx + 1.8 * u, base - 0.8 * u], accent);
      break;
    case 'lighthouse':
      c.triangle([cx - 0.9 * u, base], [cx + 0.9 * u, base], [cx, base - 4.5 * u], accent);
      c.rect(cx - 0.5 * u, base - 5 * u, u, 0.7 * u, sun);
      break;
    case 'lanterns':
      for (let i = 0; i < 5; i++) c.circle(width * (0.12 + i * 0.19), height * (0.42 + 0.05 * (i % 2)), 0.55 * u, sun);
      break;
    case 'trees':
      for (let i = 0; i < 4; i++) {
        const x = width * (0.15 + i * 0.23);
        c.triangle([x - u, base + 0.2 * u], [x + u, base + 0.2 * u], [x, base - 2.6 * u], accent);
      }
      break;
    case 'gear':
      c.circle(cx, base - 2 * u, 1.6 * u, accent);
      c.circle(cx, base - 2 * u, 0.6 * u, sky);
      for (let i = 0; i < 8; i++) {
        const a = (i / 8) * Math.PI * 2;
        c.circle(cx + Math.cos(a) * 1.7 * u, base - 2 * u + Math.sin(a) * 1.7 * u, 0.35 * u, accent);
      }
      break;
    case 'road':
      c.triangle([width * 0.15, height], [width * 0.85, height], [width * 0.5, height * 0.64], accent);
      for (let i = 0; i < 3; i++) c.circle(width * (0.2 + i * 0.12), height * 0.6 - i * 0.2 * u, 0.3 * u, accent);
      break;
    case 'snow':
      for (let i = 0; i < 40; i++) {
        c.circle(((i * 97 + variant * 31) % 100) / 100 * width, ((i * 61) % 70) / 100 * height, 0.12 * u, accent);
      }
      break;
    case 'stalls':
      for (let i = 0; i < 3; i++) {
        const x = width * (0.12 + i * 0.3);
        c.rect(x, base - 1.6 * u, 2.2 * u, 1.6 * u, accent);
        c.triangle([x - 0.3 * u, base - 1.6 * u], [x + 2.5 * u, base - 1.6 * u], [x + 1.1 * u, base - 2.6 * u], sun);
      }
      break;
    default:
      break;
  }
  return c;
}

/// Writes a ZIP archive from [{name, data}]; entries are deflated unless that
/// does not make them smaller. Times are fixed so the output is reproducible.
function zip(entries) {
  const locals = [];
  const centrals = [];
  let offset = 0;
  for (const entry of entries) {
    const name = Buffer.from(entry.name, 'utf8');
    const data = Buffer.isBuffer(entry.data) ? entry.data : Buffer.from(entry.data, 'utf8');
    const deflated = zlib.deflateRawSync(data);
    const store = deflated.length >= data.length;
    const body = store ? data : deflated;
    const crc = crc32(data);
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4); // version needed
    local.writeUInt16LE(0x0800, 6); // names are UTF-8
    local.writeUInt16LE(store ? 0 : 8, 8);
    local.writeUInt16LE(0, 10); // time 00:00
    local.writeUInt16LE(0x21, 12); // date 1980-01-01
    local.writeUInt32LE(crc, 14);
    local.writeUInt32LE(body.length, 18);
    local.writeUInt32LE(data.length, 22);
    local.writeUInt16LE(name.length, 26);
    local.writeUInt16LE(0, 28);
    const central = Buffer.alloc(46);
    central.writeUInt32LE(0x02014b50, 0);
    central.writeUInt16LE(20, 4);
    central.writeUInt16LE(20, 6);
    local.copy(central, 8, 6, 30); // flags through extra length mirror the local header
    central.writeUInt16LE(0, 32); // comment length
    central.writeUInt16LE(0, 34); // disk
    central.writeUInt16LE(0, 36); // internal attributes
    central.writeUInt32LE(0, 38); // external attributes
    central.writeUInt32LE(offset, 42);
    locals.push(local, name, body);
    centrals.push(central, name);
    offset += local.length + name.length + body.length;
  }
  const directory = Buffer.concat(centrals);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(entries.length, 8);
  end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(directory.length, 12);
  end.writeUInt32LE(offset, 16);
  return Buffer.concat([...locals, directory, end]);
}

/// Reads back the entries of an archive written by `zip` (or any archive
/// without data descriptors or ZIP64); used to check packages.
function unzip(archive) {
  const endAt = archive.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  if (endAt < 0) throw new Error('not a ZIP archive');
  const count = archive.readUInt16LE(endAt + 10);
  let at = archive.readUInt32LE(endAt + 16);
  const out = new Map();
  for (let i = 0; i < count; i++) {
    if (archive.readUInt32LE(at) !== 0x02014b50) throw new Error('broken central directory');
    const method = archive.readUInt16LE(at + 10);
    const size = archive.readUInt32LE(at + 20);
    const nameLength = archive.readUInt16LE(at + 28);
    const extraLength = archive.readUInt16LE(at + 30);
    const commentLength = archive.readUInt16LE(at + 32);
    const localAt = archive.readUInt32LE(at + 42);
    const name = archive.toString('utf8', at + 46, at + 46 + nameLength);
    const dataAt = localAt + 30 + archive.readUInt16LE(localAt + 26) + archive.readUInt16LE(localAt + 28);
    const body = archive.subarray(dataAt, dataAt + size);
    out.set(name, method === 8 ? zlib.inflateRawSync(body) : Buffer.from(body));
    at += 46 + nameLength + extraLength + commentLength;
  }
  return out;
}

module.exports = { Canvas, crc32, encodePng, paint, parseColour, zip, unzip };
