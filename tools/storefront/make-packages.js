#!/usr/bin/env node
'use strict';
// Writes small playable stand-in packages for every store of the catalogue:
//   <id>.ab         the full edition
//   Trial_<id>.ab   the trial edition, for stores that offer one
//   <id>.json       the public part of the game document (settings and store, no
//                   scenes), which the content host serves to anyone
// A package is a ZIP holding Assets/AssetBundleResources/game.json and the
// pictures it names: a few scenes with a painted background, a line of text
// in English and Traditional Chinese, and a button that leaves the game.
//
//   node make-packages.js --out DIR [--catalogue FILE] [--force]

const fs = require('fs');
const path = require('path');
const { paint, zip } = require('./art');

const ROOT = 'Assets/AssetBundleResources';
const WIDTH = 960;
const HEIGHT = 540;

const ENDINGS = {
  official: { 'en-US': 'The End. Thank you for playing.', 'zh-TW': '全劇終。感謝你的遊玩。' },
  trial: {
    'en-US': 'End of the trial edition. The full story waits in the store.',
    'zh-TW': '試玩版到此結束。完整的故事就在商店裡等著你。',
  },
};

function textElement(id, texts) {
  return {
    _cid: id,
    type: 'text',
    for: 'content',
    text: texts['en-US'],
    t: texts['zh-TW'] ? [{ key: 'text', lang: 'zh-TW', value: texts['zh-TW'] }] : [],
    style: { left: '160', top: '800', width: '1600', height: '200', fontSize: '44', color: '#ffffff' },
  };
}

function background(file) {
  return { _cid: 'bg', type: 'bg', url: `images/${file}`, style: { left: '0', top: '0', width: '1920', height: '1080' } };
}

/// The game document of one edition ("official" or "trial") of a store.
function gameDocument(store, edition) {
  const en = store.texts['en-US'];
  const zh = store.texts['zh-TW'] || {};
  const story = [
    { name: en.name, texts: { 'en-US': en.name, 'zh-TW': zh.name } },
    { name: 'Prologue', texts: { 'en-US': en.brief, 'zh-TW': zh.brief } },
  ];
  if (edition === 'official') story.push({ name: 'Story', texts: { 'en-US': en.introduction, 'zh-TW': zh.introduction } });
  const scenes = story.map((step, seq) => ({
    uuid: `${store.uuid}-scene-${seq + 1}`,
    name: step.name,
    type: 'default',
    seq,
    layout: seq === 0 ? 'main' : 'story',
    elements: [background(`bg-${(seq % 2) + 1}.png`), textElement('line', step.texts)],
  }));
  scenes.push({
    uuid: `${store.uuid}-scene-end`,
    name: 'Ending',
    type: 'stay',
    seq: scenes.length,
    elements: [
      background('bg-2.png'),
      textElement('line', ENDINGS[edition]),
      {
        _cid: 'exit',
        type: 'btn',
        url: 'images/exit.png',
        text: 'Leave',
        t: [{ key: 'text', lang: 'zh-TW', value: '離開' }],
        style: { left: '1580', top: '80', width: '240', height: '96' },
      },
    ],
    created_bind: [{ type: 'bind', element: 'exit', event: 'click', jobs: [{ type: 'sys', command: 'exit' }] }],
  });
  return {
    app: {
      uuid: store.uuid,
      name: en.name,
      default_lang: 'en-US',
      meta: {
        languages: ['zh-TW'],
        langConfigList: [
          { code: 'en-US', short: 'English' },
          { code: 'zh-TW', short: '繁體中文' },
        ],
        render: { initSysVolume: { music: '0.6', sound: '0.6', voice: '0.6', video: '0.6' } },
        t: [],
      },
      created_at: store.released_at,
      updated_at: store.released_at,
    },
    scenes,
    cg: [],
    components: [],
    db: {},
    plugins: [],
    appMaterials: [],
    store: { id: store.id, uuid: store.uuid, game_pack_type: edition },
    dataVersion: '1',
  };
}

/// What of a game document may be shown to anyone: the story itself is
/// sold, so it stays inside the package.
function publicDocument(document) {
  return { ...document, scenes: [], cg: [], components: [], plugins: [] };
}

/// The archive of one edition, as bytes.
function packageBytes(store, edition) {
  const art = store.art;
  const button = paint(240, 96, { sky: art.accent, ground: art.accent, sun: art.sun }, 'none');
  return zip([
    { name: `${ROOT}/game.json`, data: JSON.stringify(gameDocument(store, edition), null, 2) },
    { name: `${ROOT}/images/cover.png`, data: paint(600, 800, art, art.motif, 0).png() },
    { name: `${ROOT}/images/bg-1.png`, data: paint(WIDTH, HEIGHT, art, art.motif, 1).png() },
    { name: `${ROOT}/images/bg-2.png`, data: paint(WIDTH, HEIGHT, art, art.motif, 2).png() },
    { name: `${ROOT}/images/exit.png`, data: button.png() },
  ]);
}

function writeFileAtomic(file, data) {
  const temp = `${file}.${process.pid}.tmp`;
  const fd = fs.openSync(temp, 'w');
  try {
    fs.writeSync(fd, data);
    fs.fsyncSync(fd);
  } finally {
    fs.closeSync(fd);
  }
  fs.renameSync(temp, file);
}

/// Writes the packages of every store into `dir`; existing files are kept
/// unless `force` is set, so a real package dropped in is never overwritten.
function writePackages(catalogue, dir, { force = false } = {}) {
  fs.mkdirSync(dir, { recursive: true });
  const written = [];
  const put = (name, make) => {
    const file = path.join(dir, name);
    if (!force && fs.existsSync(file)) return;
    writeFileAtomic(file, make());
    written.push(name);
  };
  for (const store of catalogue.stores) {
    put(`${store.id}.ab`, () => packageBytes(store, 'official'));
    if (store.trial) put(`Trial_${store.id}.ab`, () => packageBytes(store, 'trial'));
    put(`${store.id}.json`, () => JSON.stringify(publicDocument(gameDocument(store, 'official')), null, 2));
  }
  return written;
}

module.exports = { gameDocument, packageBytes, publicDocument, writePackages };

if (require.main === module) {
  const args = process.argv.slice(2);
  const value = (name) => {
    const at = args.indexOf(name);
    return at >= 0 ? args[at + 1] : undefined;
  };
  const out = value('--out');
  if (!out) {
    process.stderr.write('usage: make-packages.js --out DIR [--catalogue FILE] [--force]\n');
    process.exit(2);
  }
  const catalogueFile = value('--catalogue') || path.join(__dirname, 'catalogue.json');
  const catalogue = JSON.parse(fs.readFileSync(catalogueFile, 'utf8'));
  const written = writePackages(catalogue, out, { force: args.includes('--force') });
  process.stdout.write(`wrote ${written.length} files into ${out}\n`);
}
