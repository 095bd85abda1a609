'use strict';
// What the store refuses: malformed documents, other users' records, orders
// it cannot honour, stale tokens, guessed passwords and unknown conditions.

const test = require('node:test');
const assert = require('node:assert/strict');
const { boot } = require('../test-support/helpers');

test('a malformed request is refused as a whole with status 400', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  const cases = [
    ['unknown field', 'query { me { uuid password } }', {}, /Cannot query field "password"/],
    ['syntax error', 'query { findStore( { list { id } } }', {}, /Syntax Error/],
    ['wrong variable type', 'query ($id: [UInt!]) { findStore(id: $id) { list { id } } }', { id: ['one'] }, /UInt cannot represent/],
    ['negative id', 'query ($id: [UInt!]) { findStore(id: $id) { list { id } } }', { id: -1 }, /UInt cannot represent/],
    ['bad uuid', 'mutation ($uuid: UUID!) { delCartStore(uuid: $uuid) }', { uuid: "1' OR '1'='1" }, /UUID cannot represent/],
    ['missing variable', 'mutation ($store_id: UInt!) { addCartStore(store_id: $store_id) { uuid } }', {}, /was not provided/],
    ['undeclared argument', 'query { findStore(owner: "x") { list { id } } }', {}, /Unknown argument "owner"/],
    ['secret of a provider', 'query { findPaymentProvider { list { secret } } }', {}, /Cannot query field "secret"/],
    ['email of an author', 'query { findStore { list { author { email } } } }', {}, /Cannot query field "email"/],
  ];
  for (const [name, query, variables, message] of cases) {
    const reply = await s.gql(query, variables);
    assert.equal(reply.status, 400, name);
    assert.equal(reply.code, 400, name);
    assert.equal(reply.data, null, name);
    assert.match(reply.errors[0].message, message, name);
  }
  const notJson = await s.post('/graphql', '{"query": ', { 'Content-Type': 'application/json' });
  assert.equal(notJson.status, 400);
  assert.equal(notJson.body.code, 400);
});

test('another user\'s cart, orders, wishes, comments and play time are out of reach', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  const ann = await s.signUp('ann@example.com');
  const bob = await s.signUp('bob@example.com');
  await s.control('user', { email: 'ann@example.com', balance: 500 });
  const as = (who) => (q, v) => s.gql(q, v, who.token);
  const cart = (await as(ann)('mutation { addCartStore(store_id: 4) { uuid } }')).data.addCartStore.uuid;
  const wish = (await as(ann)('mutation { addWishlist(store_id: 4) { uuid } }')).data.addWishlist.uuid;
  await as(ann)('mutation { addStoreOrder(store_order: {store_id: 5, type: 1, price: 110}) { uuid } }');
  const comment = (await as(ann)('mutation { addStoreComment(store_id: 5, vote: 1, comment: "Good") { uuid } }')).data.addStoreComment.uuid;
  const now = new Date().toISOString();
  const play = (await as(ann)(`mutation { addStorePlayTime(store_id: 5, type: "official", started_at: "${now}", ended_at: "${now}") { uuid } }`)).data.addStorePlayTime.uuid;

  const refused = [
    [`query { findCartStore(user_uuid: "${ann.uuid}") { list { uuid } } }`, 403],
    [`query { findStoreOrder(user_uuid: "${ann.uuid}", state: 1) { list { uuid } } }`, 403],
    [`mutation { delCartStore(uuid: "${cart}") }`, 403],
    [`mutation { addCartCheckout(cart_store_uuid: ["${cart}"]) { uuid } }`, 403],
    [`mutation { delWishlist(uuid: "${wish}") }`, 403],
    [`mutation { setStoreComment(uuid: "${comment}", vote: -1, comment: "Bad") { uuid } }`, 403],
    [`mutation { setStorePlayTime(uuid: "${play}", ended_at: "${now}") { uuid } }`, 403],
    ['mutation { addStoreComment(store_id: 5, vote: 1, comment: "Never played") { uuid } }', 403],
    ['mutation { setUser(auth: {role: ["admin"]}) { uuid } }', 403],
  ];
  for (const [query, code] of refused) {
    const reply = await as(bob)(query);
    assert.equal(reply.status, 200, query);
    assert.equal(reply.code, code, `${query}: ${JSON.stringify(reply.errors)}`);
  }
  // Bob's own view shows none of Ann's records, and Ann's are untouched.
  assert.deepEqual((await as(bob)('query { findCartStore { list { uuid } } }')).data.findCartStore.list, []);
  assert.equal((await as(ann)('query { findCartStore { list { uuid } } }')).data.findCartStore.list[0].uuid, cart);
  assert.equal((await as(ann)('query { findStoreComment(store_id: 5) { list { comment } } }')).data.findStoreComment.list[0].comment, 'Good');
  // Without a token nothing personal answers at all.
  assert.equal((await s.gql('query { me { uuid } }', {})).code, 401);
  assert.equal((await s.gql('mutation { addCartStore(store_id: 1) { uuid } }', {}, 'made-up-token')).code, 401);
});

test('orders are refused when the shop cannot honour them', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  const ann = await s.signUp('ann@example.com');
  await s.control('user', { email: 'ann@example.com', balance: 200 });
  const order = (store_id, type, price) =>
    s.gql('mutation ($o: AddStoreOrderInput!) { AddStoreOrder: addStoreOrder(store_order: $o) { type price } }', { o: { store_id, type, price } }, ann.token);
  const cases = [
    ['below the price', [1, 1, 119], 400],
    ['donation before buying', [1, 2, 10], 409],
    ['unknown type', [1, 3, 120], 400],
    ['unknown store', [99, 1, 120], 404],
    ['more than the balance', [1, 1, 201], 402],
    ['a generous purchase', [1, 1, 150], 0],
    ['buying it twice', [1, 1, 150], 409],
    ['a donation', [1, 2, 50], 0],
    ['a donation beyond the balance', [1, 2, 1], 402],
    ['a free game with no credit left', [7, 1, 0], 0],
  ];
  for (const [name, args, code] of cases) assert.equal((await order(...args)).code, code, name);
  const empty = await s.gql('mutation { addCartCheckout(cart_store_uuid: []) { uuid } }', {}, ann.token);
  assert.equal(empty.code, 400);
});

test('tokens expire, refresh tokens rotate, and guessing a password locks the account', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  const ann = await s.signUp('ann@example.com', 'right-password');
  const me = (token) => s.gql('query { me { uuid } }', {}, token);
  const refresh = (token) => s.gql('mutation ($r: String!) { firebaseRefreshToken(refreshToken: $r) }', { r: token });
  await s.control('clock', { advance: 7199 });
  assert.equal((await me(ann.token)).code, 0);
  await s.control('clock', { advance: 2 });
  assert.equal((await me(ann.token)).code, 401);
  const fresh = (await refresh(ann.refresh)).data.firebaseRefreshToken;
  assert.equal((await me(fresh.access_token)).code, 0);
  await s.control('clock', { advance: 31 * 24 * 3600 });
  assert.equal((await refresh(fresh.refresh_token)).errors[0].message, 'TOKEN_EXPIRED');

  const login = (password) =>
    s.gql('mutation ($e: String!, $p: String!) { firebaseLogin(email: $e, password: $p) { uuid } }', { e: 'ann@example.com', p: password });
  assert.equal((await login('nope')).errors[0].message, 'INVALID_PASSWORD');
  assert.equal((await s.gql('mutation { firebaseLogin(email: "who@example.com", password: "x") { uuid } }')).errors[0].message, 'EMAIL_NOT_FOUND');
  for (let i = 0; i < 4; i++) await login('nope');
  assert.match((await login('right-password')).errors[0].message, /^TOO_MANY_ATTEMPTS_TRY_LATER/);
  await s.control('clock', { advance: 16 * 60 });
  assert.equal((await login('right-password')).code, 0);

  const signups = [
    ['not-an-address', 'long-enough', 'INVALID_EMAIL'],
    ['new@example.com', '12345', /^WEAK_PASSWORD/],
    ['Ann@Example.com', 'long-enough', 'EMAIL_EXISTS'],
  ];
  for (const [email, password, message] of signups) {
    const reply = await s.gql('mutation ($e: String!, $p: String!) { firebaseSignup(email: $e, password: $p) { uuid } }', { e: email, p: password });
    assert.match(reply.errors[0].message, message instanceof RegExp ? message : new RegExp(`^${message}$`));
  }
});

test('home page conditions select stores on the server', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  const find = (condition) => s.gql('query ($c: JSON) { findStore(platform_key: "quillo", condition: $c) { list { id } } }', { c: condition });
  const ids = async (condition) => (await find(condition)).data.findStore.list.map((x) => x.id);
  const clause = (field, op, operand) => ({ field, op, operand, logicalOp: 'and' });
  assert.deepEqual(await ids({ logicalOp: 'and', list: [clause('tag_id', '=', 4)] }), [2, 8]);
  assert.deepEqual(await ids({ logicalOp: 'or', list: [clause('labels', 'in', ['cozy', 'winter'])] }), [4, 6]);
  assert.deepEqual(await ids({ logicalOp: 'and', list: [clause('tag_id', '=', 1), clause('price', '<=', 120)] }), [1, 8]);
  assert.deepEqual(await ids({ logicalOp: 'or', list: [clause('id', '=', 7), clause('release_type', '=', 2)] }), [7, 8]);
  for (const bad of [{ list: [clause('password', '=', 'x')] }, { list: [clause('id', 'drop', 1)] }, { logicalOp: 'and' }, 'tag_id = 1']) {
    assert.equal((await find(bad)).code, 400, JSON.stringify(bad));
  }
  const words = async (keywords) => (await s.gql('query ($k: [String!]) { findStore(keywords: $k) { list { id } } }', { k: keywords })).data.findStore.list.map((x) => x.id);
  assert.deepEqual(await words(['FERRY']), [1]);
  assert.deepEqual(await words(['渡輪']), [1]);
  assert.deepEqual(await words(['ferry', 'clock']), []);
  assert.deepEqual(await words([]), [1, 2, 3, 4, 5, 6, 7, 8]);
  assert.deepEqual((await s.gql('query { findStore(id: []) { list { id } totalCount } }')).data.findStore, { list: [], totalCount: 0 });
});
