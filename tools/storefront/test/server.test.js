'use strict';
// The server as a program: its command line, what it keeps between runs, and
// the stand-in packages it plays.

const test = require('node:test');
const assert = require('node:assert/strict');
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const readline = require('readline');
const { boot, tempDir, PACKAGES } = require('../test-support/helpers');
const { unzip } = require('../art');

const SERVER = path.join(__dirname, '..', 'server.js');

test('started with --port 0 it prints its address and answers there', async (t) => {
  const data = tempDir('storefront-cli-');
  const settingsFile = path.join(data, 'settings.json');
  const child = spawn(process.execPath, [SERVER, '--port', '0', '--data', data, '--packages', PACKAGES, '--write-settings', settingsFile], { stdio: ['ignore', 'pipe', 'inherit'] });
  t.after(() => child.kill());
  const [line] = await new Promise((resolve) => readline.createInterface({ input: child.stdout }).once('line', (l) => resolve([l])));
  const m = /^listening on (http:\/\/127\.0\.0\.1:(\d+))$/.exec(line);
  assert.ok(m, line);
  const settings = JSON.parse(fs.readFileSync(settingsFile, 'utf8'));
  assert.equal(settings.defaultGraphqlUrl, `${m[1]}/graphql`);
  assert.equal(settings.urls.length, 5);
  for (const url of [settings.defaultGraphqlUrl, ...settings.urls]) {
    const reply = await fetch(url, { method: 'POST', body: JSON.stringify({ query: '{ getConfig { env pay { baseUrl } } }' }) });
    assert.equal((await reply.json()).data.getConfig.pay.baseUrl, settings.payBaseUrl);
  }
  assert.equal((await fetch(settings.countryListUrl)).status, 200);

  const printed = spawnSync(process.execPath, [SERVER, '--port', '8123', '--print-settings'], { encoding: 'utf8' });
  assert.equal(JSON.parse(printed.stdout).cdnBaseUrl, 'http://127.0.0.1:8123/cdn');
  assert.equal(spawnSync(process.execPath, [SERVER, '--port', '0']).status, 2);
});

test('accounts, balances and purchases survive a restart; no password or token is kept in the clear', async () => {
  let s = await boot();
  const ann = await s.signUp('ann@example.com', 'kept-password');
  await s.control('user', { email: 'ann@example.com', balance: 300 });
  await s.gql('mutation { addStoreOrder(store_order: {store_id: 2, type: 1, price: 90}) { uuid } }', {}, ann.token);
  await s.close();

  const kept = fs.readFileSync(path.join(s.dataDir, 'storefront.json'), 'utf8');
  for (const secret of ['kept-password', ann.token, ann.refresh]) assert.ok(!kept.includes(secret));
  assert.deepEqual(fs.readdirSync(s.dataDir).filter((f) => f.endsWith('.tmp')), []);

  s = await boot(s.dataDir);
  try {
    const me = await s.gql('query { me { account { balance } } }', {}, ann.token);
    assert.equal(me.data.me.account[0].balance, 210);
    const login = await s.gql('mutation { firebaseLogin(email: "ann@example.com", password: "kept-password") { token } }');
    assert.equal(login.code, 0);
    const orders = await s.gql('query { findStoreOrder(state: 1) { list { store_id } } }', {}, login.data.firebaseLogin.token);
    assert.deepEqual(orders.data.findStoreOrder.list, [{ store_id: 2 }]);
  } finally {
    await s.close();
  }
  fs.writeFileSync(path.join(s.dataDir, 'storefront.json'), '[]');
  await assert.rejects(boot(s.dataDir), /does not hold storefront data/);
});

test('every stand-in package is a playable game with a way out', async () => {
  const catalogue = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'catalogue.json'), 'utf8'));
  for (const store of catalogue.stores) {
    for (const [file, edition] of [[`${store.id}.ab`, 'official'], [`Trial_${store.id}.ab`, 'trial']]) {
      if (edition === 'trial' && !store.trial) {
        assert.ok(!fs.existsSync(path.join(PACKAGES, file)), file);
        continue;
      }
      const entries = unzip(fs.readFileSync(path.join(PACKAGES, file)));
      const game = JSON.parse(entries.get('Assets/AssetBundleResources/game.json'));
      assert.deepEqual(game.store, { id: store.id, uuid: store.uuid, game_pack_type: edition }, file);
      assert.deepEqual(game.scenes.map((x) => x.seq), game.scenes.map((_, i) => i), file);
      const urls = game.scenes.flatMap((x) => x.elements.map((e) => e.url).filter(Boolean));
      for (const url of urls) assert.ok(entries.has(`Assets/AssetBundleResources/${url}`), `${file}: ${url}`);
      const last = game.scenes.at(-1);
      assert.equal(last.created_bind[0].jobs[0].command, 'exit', file);
      assert.ok(last.elements.some((e) => e._cid === last.created_bind[0].element), file);
      assert.ok(game.scenes[0].elements.find((e) => e.type === 'text').t.some((x) => x.lang === 'zh-TW'), file);
    }
  }
});
