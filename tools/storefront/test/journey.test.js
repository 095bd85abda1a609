'use strict';
// A shopper's whole way through the store: sign up, sign in, refresh the
// token, fail to buy without credit, top up through the pay page, buy, and
// download the full package, which nobody else can.

const test = require('node:test');
const assert = require('node:assert/strict');
const { boot, b64 } = require('../test-support/helpers');
const { unzip } = require('../art');

const LOGIN = 'mutation ($email: String!, $password: String!, $lang: String) { firebaseLogin(email: $email, password: $password, lang: $lang) { uuid token firebase email_verified account { balance } } }';
const REFRESH = 'mutation ($refreshToken: String!) { firebaseRefreshToken(refreshToken: $refreshToken) }';
const BALANCE = 'query { me(role: "player") { account { balance } } }';
const ADD_CART = 'mutation ($store_id: UInt!) { addCartStore(store_id: $store_id) { uuid price } }';
const CHECKOUT = 'mutation ($ids: [UUID!]!) { addCartCheckout(cart_store_uuid: $ids) { price cart_checkout_store { store_id } } }';
const ORDERS = 'query ($user_uuid: UUID) { findStoreOrder(platform_key: "quillo", user_uuid: $user_uuid, state: 1) { list { store_id type price } } }';
const URLS = 'query ($id: [UInt!]) { findStoreAssetBundleUrl(id: $id, os: "android") }';
const PRE = 'mutation ($c: String!, $a: [UInt!]) { preRechargeAccount(currency_id: $c, amount: $a) }';

function payEnvelope(token, pre, extra = {}) {
  return {
    credential: { token },
    action: 'rechargeAccount',
    payload: { provider_key: 'localcard', payment_provider_id: 1, method: 'card', currency_id: pre.currency_id, pay_amount: pre.pay_amount, amount: pre.amount, return_url: 'http://127.0.0.1/web', ...extra },
  };
}

test('a shopper signs up, tops up, buys and downloads the full package', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  await s.signUp('ann@example.com', 'lantern-42');

  const login = await s.gql(LOGIN, { email: 'ANN@example.com', password: 'lantern-42', lang: 'en-US' });
  assert.equal(login.code, 0);
  const signedIn = login.data.firebaseLogin;
  assert.equal(signedIn.email_verified, false);

  // A refresh hands out a new pair and retires the old one.
  const refreshed = await s.gql(REFRESH, { refreshToken: signedIn.firebase.refreshToken });
  assert.equal(refreshed.code, 0);
  const { access_token: token, refresh_token: refresh } = refreshed.data.firebaseRefreshToken;
  assert.notEqual(token, signedIn.token);
  assert.equal((await s.gql(BALANCE, {}, signedIn.token)).code, 401);
  assert.equal((await s.gql(REFRESH, { refreshToken: signedIn.firebase.refreshToken })).errors[0].message, 'INVALID_REFRESH_TOKEN');
  assert.equal((await s.gql(BALANCE, {}, token)).data.me.account[0].balance, 0);
  assert.ok(refresh);

  // No credit: the checkout is refused and changes nothing.
  const cart = (await s.gql(ADD_CART, { store_id: 1 }, token)).data.addCartStore;
  assert.equal(cart.price, 120);
  const poor = await s.gql(CHECKOUT, { ids: [cart.uuid] }, token);
  assert.equal(poor.code, 402);
  assert.match(poor.errors[0].message, /Insufficient balance/);
  assert.equal((await s.gql(ORDERS, {}, token)).data.findStoreOrder.list.length, 0);

  // Top up 100 + 50 through the pay page; a replayed payment credits nothing.
  for (const amount of [100, 50]) {
    const [pre] = (await s.gql(PRE, { c: 'TWD', a: amount }, token)).data.preRechargeAccount;
    assert.equal(pre.pay_amount, amount * 32);
    const paid = await s.post('/pay/confirm', { data: b64(payEnvelope(token, pre, { method: 'wallet', provider_key: 'localwallet', payment_provider_id: 2 })) });
    assert.equal(paid.status, 200, JSON.stringify(paid.body));
    const replay = await s.post('/pay/confirm', { data: b64(payEnvelope(token, pre, { method: 'wallet', provider_key: 'localwallet', payment_provider_id: 2 })) });
    assert.equal(replay.status, 409);
  }
  assert.equal((await s.gql(BALANCE, {}, token)).data.me.account[0].balance, 150);

  const bought = await s.gql(CHECKOUT, { ids: [cart.uuid] }, token);
  assert.equal(bought.code, 0, JSON.stringify(bought.errors));
  assert.equal((await s.gql(BALANCE, {}, token)).data.me.account[0].balance, 30);
  assert.deepEqual((await s.gql(ORDERS, {}, token)).data.findStoreOrder.list, [{ store_id: 1, type: 1, price: 120 }]);
  assert.equal((await s.gql(ADD_CART, { store_id: 1 }, token)).code, 409);

  const [urls] = (await s.gql(URLS, { id: 1 }, token)).data.findStoreAssetBundleUrl;
  const full = await fetch(urls.official_app.url);
  assert.equal(full.status, 200);
  const bytes = Buffer.from(await full.arrayBuffer());
  assert.equal(Number(full.headers.get('content-length')), bytes.length);
  const document = JSON.parse(unzip(bytes).get('Assets/AssetBundleResources/game.json'));
  assert.equal(document.store.game_pack_type, 'official');
  const trial = await fetch(urls.trial_app.url);
  assert.equal(JSON.parse(unzip(Buffer.from(await trial.arrayBuffer())).get('Assets/AssetBundleResources/game.json')).store.game_pack_type, 'trial');

  // Someone who has not bought the game gets no address, and the owner's
  // address stops working once tampered with.
  const bob = await s.signUp('bob@example.com');
  const [theirs] = (await s.gql(URLS, { id: 1 }, bob.token)).data.findStoreAssetBundleUrl;
  assert.equal(theirs.official_app.url, '');
  assert.notEqual(theirs.trial_app.url, '');
  const forged = [
    urls.official_app.url.replace(/user=[^&]+/, `user=${bob.uuid}`),
    urls.official_app.url.replace(/signature=(.)/, (_, c) => `signature=${c === '0' ? '1' : '0'}`),
    urls.official_app.url.replace(/1\.ab/, '2.ab'),
    urls.official_app.url.split('?')[0],
  ];
  for (const address of forged) assert.equal((await fetch(address)).status, 403, address);
  await s.control('clock', { advance: 25 * 3600 });
  assert.equal((await fetch(urls.official_app.url)).status, 403);
});
