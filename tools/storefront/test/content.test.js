'use strict';
// The content host, the pay page's endpoints and the account and web pages.

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { boot, b64 } = require('../test-support/helpers');

const PRE = 'mutation ($a: [UInt!]) { preRechargeAccount(currency_id: "USD", amount: $a) }';
const BALANCE = 'query { me { account { balance } } }';

test('the pay page credits a priced top-up once, in either form of its address', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  const ann = await s.signUp('ann@example.com');
  const bob = await s.signUp('bob@example.com');
  const envelope = (token, pre, payload = {}) => ({
    credential: { token },
    action: 'rechargeAccount',
    payload: { platform_key: 'vellum', provider_key: 'localcard', payment_provider_id: 1, method: 'card', currency_id: 'USD', pay_amount: pre.pay_amount, amount: pre.amount, return_url: 'http://x', ...payload },
  });
  const [ten] = (await s.gql(PRE, { a: 10 }, ann.token)).data.preRechargeAccount;
  const pay = (data) => s.post('/pay/confirm', { data });

  const refused = [
    ['no credential', b64({ action: 'rechargeAccount', payload: {} }), 400],
    ['not Base64', '%%%', 400],
    ['another user', b64(envelope(bob.token, ten)), 409],
    ['an unknown token', b64(envelope('forged', ten)), 401],
    ['a changed amount', b64(envelope(ann.token, ten, { amount: 1000 })), 409],
    ['a cheaper price', b64(envelope(ann.token, ten, { pay_amount: 1 })), 409],
    ['an unsupported currency', b64(envelope(ann.token, ten, { currency_id: 'JPY' })), 400],
    ['an unknown provider', b64(envelope(ann.token, ten, { payment_provider_id: 9 })), 400],
    ['another action', b64({ ...envelope(ann.token, ten), action: 'withdraw' }), 400],
  ];
  for (const [name, data, status] of refused) assert.equal((await pay(data)).status, status, name);
  assert.equal((await s.gql(BALANCE, {}, ann.token)).data.me.account[0].balance, 0);

  // A Base64 text with '+' and '/' arrives escaped (%2B) or as it is, and a '+'
  // turned into a blank by form decoding still reads.
  let text = '';
  let pre = ten;
  for (let pad = 0; pad < 3 && !/\+/.test(text); pad++) text = b64(envelope(ann.token, pre, { note: `${'x'.repeat(pad)}~~~???` }));
  assert.match(text, /\+/);
  assert.equal((await pay(text.replace(/\+/g, ' '))).status, 200);
  [pre] = (await s.gql(PRE, { a: 10 }, ann.token)).data.preRechargeAccount;
  const page = await fetch(`${s.url}/pay?data=${encodeURIComponent(text)}`);
  assert.equal(page.status, 200);
  assert.match(await page.text(), /decodeURIComponent/);
  assert.equal((await pay(b64(envelope(ann.token, pre)))).status, 200);
  assert.equal((await s.gql(BALANCE, {}, ann.token)).data.me.account[0].balance, 20);

  const history = await s.post('/pay/history', { data: b64({ credential: { token: ann.token }, action: 'payment', payload: {} }) });
  assert.deepEqual(history.body.deposits.map((d) => d.amount), [10, 10]);
  assert.equal((await fetch(`${s.url}/pay/zh-TW/payment?data=x`)).status, 200);
});

test('the content host serves our covers, the country list and game documents', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  const png = [0x89, 0x50, 0x4e, 0x47];
  for (const [name, width, height] of [['1.png', 600, 800], ['banner-1.png', 1170, 360], ['banner-1.zh-TW.png', 1170, 360], ['3-shot-2.png', 960, 540]]) {
    const reply = await fetch(`${s.url}/cdn/covers/${name}`);
    assert.equal(reply.headers.get('content-type'), 'image/png', name);
    const bytes = Buffer.from(await reply.arrayBuffer());
    assert.deepEqual([...bytes.subarray(0, 4)], png, name);
    assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)], [width, height], name);
  }
  for (const missing of ['/cdn/covers/99.png', '/cdn/covers/..%2Fstorefront.json', '/cdn/packages/..%2F..%2Fstorefront.json', '/cdn/packages/Trial_4.ab']) {
    assert.equal((await fetch(s.url + missing)).status, 404, missing);
  }
  // The home page's covers and the stores' cover paths all resolve.
  const { data } = await s.gql('query { findClassify(namespace: "quillo/configuration/pages/index") { list { value } } findStore { list { store_info { data } } } }');
  const home = data.findClassify.list[0].value.list.flatMap((section) => section.list.flatMap((e) => [e.src, ...(e.t || []).map((v) => v.value)]));
  const covers = data.findStore.list.flatMap((x) => x.store_info.flatMap((i) => [i.data.cover, ...i.data.screenshots]));
  for (const cover of new Set([...home, ...covers].filter(Boolean))) assert.equal((await fetch(`${s.url}/cdn${cover}`)).status, 200, cover);

  for (const where of ['/cdn/static/json/restcountries.v2.all.json', '/static/json/restcountries.v2.all.json']) {
    const countries = await (await fetch(s.url + where)).json();
    assert.ok(countries.some((c) => c.alpha2Code === 'TW' && c.nativeName === '臺灣'));
  }
  const game = await (await fetch(`${s.url}/cdn/games/1.json`)).json();
  assert.deepEqual([game.store.id, game.app.name, game.scenes], [1, 'The Ferry at Dusk', []]);
});

test('mail links confirm an address and reset a password once', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  const ann = await s.signUp('ann@example.com', 'first-password');
  await s.gql('mutation { firebaseSendEmailVerification(lang: "en-US") }', {}, ann.token);
  await s.post('/account/recover', { email: 'ann@example.com' });
  assert.equal((await s.post('/account/recover', { email: 'who@example.com' })).status, 200);
  const outbox = path.join(s.dataDir, 'outbox');
  const link = (kind) => /^(http\S+)$/m.exec(fs.readFileSync(path.join(outbox, fs.readdirSync(outbox).find((f) => f.endsWith(`${kind}.txt`))), 'utf8'))[1];

  assert.equal((await fetch(link('verify'))).status, 200);
  assert.equal((await fetch(link('verify'))).status, 400);
  const me = await s.gql('query { me { email_verified } }', {}, ann.token);
  assert.equal(me.data.me.email_verified, true);

  const code = new URL(link('reset')).searchParams.get('code');
  assert.equal((await s.post('/account/reset', { code, password: 'second-password' })).status, 200);
  assert.equal((await s.post('/account/reset', { code, password: 'third-password' })).status, 400);
  assert.equal((await s.gql('query { me { uuid } }', {}, ann.token)).code, 401);
  const login = (p) => s.gql('mutation ($p: String!) { firebaseLogin(email: "ann@example.com", password: $p) { uuid } }', { p });
  assert.equal((await login('first-password')).code, 401);
  assert.equal((await login('second-password')).code, 0);
  assert.equal((await fetch(`${s.url}/account/zh-TW/recover`)).status, 200);
});

test('web pages show server text as text', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  const article = await fetch(`${s.url}/web/article/7c9e2f10-3b4d-4a6e-9f21-5d8c00000002`);
  assert.match(await article.text(), /<h1>The Ferry at Dusk: trial edition out now<\/h1>/);
  for (const where of ['/web/privacy', '/web/terms']) assert.equal((await fetch(s.url + where)).status, 200);
  assert.equal((await fetch(`${s.url}/web/article/00000000-0000-0000-0000-000000000000`)).status, 404);
});
