'use strict';
// Every document the clients send runs against the schema as written, with
// the variables they send (lists given as one value, an undeclared variable,
// a body without "variables"), and yields code 0.

const test = require('node:test');
const assert = require('node:assert/strict');
const { boot } = require('../test-support/helpers');
const { ENGINE, LAUNCHER } = require('../test-support/documents');

test('every client document is accepted and answered', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  const me = await s.signUp('reader@example.com');
  await s.control('user', { email: 'reader@example.com', balance: 1000 });
  const now = new Date().toISOString().replace('Z', '0000Z'); // seven fractional digits, as the clients write them
  const run = async (name, query, variables, token = me.token) => {
    const reply = await s.gql(query, variables, token);
    assert.equal(reply.code, 0, `${name}: ${JSON.stringify(reply.errors)}`);
    return reply.data;
  };
  const login = { email: 'reader@example.com', password: 'secret-123', lang: 'en-US' };

  await run('engine login', ENGINE.login, login, null);
  await run('engine signin', ENGINE.signin, { ...login, register: { type: 'android', meta: { lang: 'en-US', storeId: 1 } } }, null);
  await run('engine verification', ENGINE.verify, { lang: 'en-US' });
  await run('engine reset mail', ENGINE.reset, { email: login.email, lang: 'en-US' }, null);
  const config = await run('engine store config', ENGINE.storeConfig, { id: 1, path: 'render' });
  assert.deepEqual(config.getStoreConfig.sign.android.supportLanguages, ['en-US', 'zh-TW']);
  const played = await run('engine play time', ENGINE.addPlayTime, {
    store_id: 1, type: 'trial', started_at: now, ended_at: now, client: 'app', device: 'Android', meta: { platform: '' },
  });
  await run('engine play time end', ENGINE.setPlayTime, { uuid: played.addStorePlayTime.uuid, ended_at: now, status: 1 });

  const user = await run('login', LAUNCHER.login, login, null);
  assert.equal(user.firebaseLogin.account[0].balance, 1000);
  await run('signin', LAUNCHER.signin, { ...login, register: { type: 'app', meta: { lang: 'en-US', storeId: 1 } } }, null);
  await run('signup', LAUNCHER.signup, { email: 'second@example.com', password: 'secret-123', lang: 'zh-TW', register: { type: 'app', meta: { lang: 'zh-TW' } } }, null);
  await run('country', LAUNCHER.country, { country: 'TW' });
  await run('register', LAUNCHER.register, { type: 'app', meta: { lang: 'en-US' } });
  await run('me', LAUNCHER.me, { role: 'player' });
  const profile = { nickname: { show: 'always', type: 'string', value: 'Reader' }, head: { show: 'show', type: 'img', value: '' } };
  const changed = await run('set user', LAUNCHER.setUser, { uuid: me.uuid, profile });
  assert.equal(changed.setUser.profile.nickname.value, 'Reader');
  await run('config', LAUNCHER.getConfig, {});
  await run('config 2', LAUNCHER.getConfig2, undefined);

  const byId = await run('stores by id', LAUNCHER.findStoreById, { platform_key: 'quillo', id: [3, 1] });
  assert.deepEqual(byId.findStore.list.map((x) => x.id), [3, 1]);
  assert.ok((await run('stores inline', LAUNCHER.findStoreInline, undefined)).findStore.list.length >= 8);
  const condition = { logicalOp: 'and', list: [{ op: '=', field: 'tag_id', operand: 4, logicalOp: 'and' }] };
  await run('stores by condition', LAUNCHER.findStoreWide, { platform_key: 'quillo', condition });
  await run('stores by keywords', LAUNCHER.findStoreWide, { platform_key: 'quillo', keywords: ['ferry'] });
  await run('package urls', LAUNCHER.bundleUrl, { id: 1, os: 'android' });

  const cart = await run('add to cart', LAUNCHER.addCart, { store_id: 2 });
  await run('cart by platform', LAUNCHER.cartByPlatform, { platform_key: 'quillo', user_uuid: me.uuid });
  await run('cart by state', LAUNCHER.cartByState, { user_uuid: me.uuid, state: 0 });
  await run('remove from cart', LAUNCHER.delCart, { uuid: cart.addCartStore.uuid });
  const again = await run('add to cart again', LAUNCHER.addCart, { store_id: 2 });
  await run('checkout', LAUNCHER.checkout, { cart_store_uuid: [again.addCartStore.uuid] });
  await run('orders', LAUNCHER.orders, { platform_key: 'quillo', user_uuid: me.uuid, state: 1 });
  await run('donation', LAUNCHER.addOrder, { store_order: { store_id: 2, type: 2, price: 5 } });
  const wish = await run('wish', LAUNCHER.addWish, { store_id: 3 });
  await run('unwish', LAUNCHER.delWish, { uuid: wish.addWishlist.uuid });
  const comment = await run('comment', LAUNCHER.addComment, { store_id: 2, comment: 'Lovely forest.', vote: 1 });
  await run('edit comment', LAUNCHER.setComment, { uuid: comment.addStoreComment.uuid, comment: 'Still lovely.', vote: -1 });
  await run('comments', LAUNCHER.comments, { store_id: 2 });
  await run('articles by uuid', LAUNCHER.articles, { uuid: ['7c9e2f10-3b4d-4a6e-9f21-5d8c00000001'] });
  await run('articles by keywords', LAUNCHER.articles, { keywords: ['festival'] });
  await run('providers', LAUNCHER.providers, { state: 0 });
  await run('providers by method', LAUNCHER.providersByMethod, { state: 0, method: 'card' });
  await run('methods', LAUNCHER.methods, { platform: 'wap' });
  await run('pre-recharge', LAUNCHER.preRecharge, { currency_id: 'USD', amount: 10 });
  await run('home page', LAUNCHER.classify, { namespace: 'quillo/configuration/pages/index' });
  await run('top-up plans', LAUNCHER.classify, { namespace: 'vellum/price/recharge' });
  await run('refresh', LAUNCHER.refresh, { refreshToken: me.refresh }, null);
});
