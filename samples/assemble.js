#!/usr/bin/env node
'use strict';
// Puts a sample's game document together from its parts.
//
//   node assemble.js SAMPLE_DIR EDITION OUT_FILE
//
// SAMPLE_DIR/document.json is the document itself; a top-level member whose
// value is the name of a .json file beside it takes that file's content, so
// scenes, plugins and components can live in files of their own. EDITION is
// "official" or "trial". The trial edition takes the scenes of
// SAMPLE_DIR/trial.json in place of every top-level scene (and everything
// below it) whose position is at or after the first of them, so the story stops
// where the trial ends.

const fs = require('fs');
const path = require('path');

function fail(message) {
  process.stderr.write(`assemble: ${message}\n`);
  process.exit(1);
}

function readJson(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (error) {
    fail(`${file}: ${error.message}`);
  }
}

function withParts(dir, document) {
  for (const [key, value] of Object.entries(document)) {
    if (typeof value === 'string' && value.endsWith('.json')) document[key] = readJson(path.join(dir, value));
  }
  return document;
}

/// Every scene below the given uuids, those included.
function subtree(scenes, roots) {
  const found = new Set(roots);
  let grew = true;
  while (grew) {
    grew = false;
    for (const scene of scenes) {
      if (scene.parent_uuid != null && found.has(scene.parent_uuid) && !found.has(scene.uuid)) {
        found.add(scene.uuid);
        grew = true;
      }
    }
  }
  return found;
}

function trialOf(dir, document) {
  const ending = readJson(path.join(dir, 'trial.json'));
  const first = Math.min(...ending.filter((s) => s.parent_uuid == null).map((s) => s.seq));
  if (!Number.isFinite(first)) fail('trial.json has no top-level scene');
  const cut = document.scenes.filter((s) => s.parent_uuid == null && s.seq >= first).map((s) => s.uuid);
  const dropped = subtree(document.scenes, cut);
  document.scenes = document.scenes.filter((s) => !dropped.has(s.uuid)).concat(ending);
  document.store = { ...document.store, game_pack_type: 'trial' };
  return document;
}

const [dir, edition, out] = process.argv.slice(2);
if (!dir || !out || !['official', 'trial'].includes(edition)) fail('usage: assemble.js SAMPLE_DIR official|trial OUT_FILE');
let document = withParts(dir, readJson(path.join(dir, 'document.json')));
if (edition === 'trial') document = trialOf(dir, document);
fs.mkdirSync(path.dirname(out), { recursive: true });
fs.writeFileSync(`${out}.tmp`, `${JSON.stringify(document, null, 2)}\n`);
fs.renameSync(`${out}.tmp`, out);
