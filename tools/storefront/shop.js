'use strict';
// What users do in the shop: carts and checkout, orders and donations, wish
// lists, comments, top-ups and play-time reports. Every operation takes the
// signed-in user and refuses what a shop would: another user's records, too
// little credit, buying a game twice, a payment that was never priced.

const crypto = require('crypto');
const { ShopError } = require('./store');

const CART = 0;
const CHECKED_OUT = 1;
const PAID = 1;
const PURCHASE = 1;
const DONATION = 2;
const MAX_COMMENT = 2000;

const forbidden = () => new ShopError(403, 'Forbidden: this record belongs to another user');

class Shop {
  constructor(store, catalogue) {
    this.store = store;
    this.catalogue = catalogue;
  }

  get state() {
    return this.store.state;
  }

  stamp(record) {
    const now = this.store.iso();
    return { ...record, created_at: now, updated_at: now };
  }

  owns(user, storeId) {
    return this.state.orders.some((o) => o.user === user.uuid && o.store_id === storeId && o.type === PURCHASE && o.state === PAID);
  }

  stats(storeId) {
    const comments = this.state.comments.filter((c) => c.store_id === storeId);
    const likes = comments.filter((c) => c.vote === 1).length;
    return {
      like_count: likes,
      comment_count: comments.length,
      vote1_count: likes,
      order1_count: this.state.orders.filter((o) => o.store_id === storeId && o.type === PURCHASE).length,
      wishlist_count: this.state.wishlists.filter((w) => w.store_id === storeId).length,
    };
  }

  storeRecord(storeId) {
    const store = this.catalogue.storeById.get(storeId);
    return store ? this.catalogue.record(store, this.stats(storeId)) : null;
  }

  /// Refuses a user_uuid argument that names someone else.
  ownOnly(user, uuid) {
    if (uuid && uuid !== user.uuid) throw forbidden();
  }

  charge(user, price) {
    if (user.account.balance < price) {
      throw new ShopError(402, `Insufficient balance: ${price} quillocoin needed, ${user.account.balance} available`);
    }
    user.account.balance -= price;
    user.account.consume += price;
    user.account.updated_at = this.store.iso();
  }

  // Cart -------------------------------------------------------------------

  addCart(user, storeId) {
    const store = this.catalogue.store(storeId);
    if (this.owns(user, store.id)) throw new ShopError(409, 'Already in your collection');
    const existing = this.state.carts.find((c) => c.user === user.uuid && c.store_id === store.id && c.state === CART);
    if (existing) return existing;
    const price = this.catalogue.priceFor(store, user);
    const entry = this.stamp({
      id: this.store.nextId(),
      uuid: crypto.randomUUID(),
      user: user.uuid,
      store_id: store.id,
      platform_key: 'quillo',
      country: price.country,
      price: price.quillocoin,
      discount: 0,
      state: CART,
      meta: {},
    });
    this.state.carts.push(entry);
    this.store.save();
    return entry;
  }

  delCart(user, uuid) {
    const entry = this.state.carts.find((c) => c.uuid === uuid && c.state === CART);
    if (!entry) throw new ShopError(404, 'Cart entry not found');
    if (entry.user !== user.uuid) throw forbidden();
    this.state.carts = this.state.carts.filter((c) => c !== entry);
    this.store.save();
    return uuid;
  }

  findCart(user, { user_uuid, state, platform_key }) {
    this.ownOnly(user, user_uuid);
    const states = state || [CART];
    return this.state.carts.filter(
      (c) => c.user === user.uuid && states.includes(c.state) && (!platform_key || platform_key.includes(c.platform_key)),
    );
  }

  /// Buys every listed cart entry at once, or none of them.
  checkout(user, uuids) {
    const wanted = [...new Set(uuids)];
    if (wanted.length === 0) throw new ShopError(400, 'Cart is empty');
    const entries = wanted.map((uuid) => {
      const entry = this.state.carts.find((c) => c.uuid === uuid && c.state === CART);
      if (!entry) throw new ShopError(404, `Cart entry ${uuid} not found`);
      if (entry.user !== user.uuid) throw forbidden();
      if (this.owns(user, entry.store_id)) throw new ShopError(409, 'Already in your collection');
      return entry;
    });
    const lines = entries.map((entry) => ({ entry, price: this.catalogue.priceFor(this.catalogue.store(entry.store_id), user) }));
    const total = lines.reduce((sum, l) => sum + l.price.quillocoin, 0);
    this.charge(user, total);
    const now = this.store.iso();
    const checkout = this.stamp({ id: this.store.nextId(), uuid: crypto.randomUUID(), user: user.uuid, country: lines[0].price.country, price: total, discount: 0, stores: [] });
    for (const { entry, price } of lines) {
      entry.state = CHECKED_OUT;
      entry.updated_at = now;
      this.recordOrder(user, entry.store_id, PURCHASE, price.quillocoin, price.country, { checkout: checkout.uuid });
      checkout.stores.push({ id: entry.id, uuid: entry.uuid, store_id: entry.store_id, country: price.country, price: price.quillocoin, discount: 0, state: CHECKED_OUT, created_at: entry.created_at, updated_at: now });
    }
    this.state.checkouts.push(checkout);
    this.store.save();
    return checkout;
  }

  // Orders -----------------------------------------------------------------

  recordOrder(user, storeId, type, price, country, meta = {}) {
    const store = this.catalogue.store(storeId);
    const now = this.store.iso();
    const order = this.stamp({
      uuid: crypto.randomUUID(),
      user: user.uuid,
      seller: store.agent,
      store_id: storeId,
      platform_key: 'quillo',
      type,
      country,
      price,
      discount: 0,
      state: PAID,
      settled: 0,
      meta,
      paid_at: now,
      refund_at: null,
      settled_at: null,
    });
    this.state.orders.push(order);
    return order;
  }

  /// A direct order: type 1 buys the game for at least its price, type 2
  /// supports an owned game again with any amount.
  addOrder(user, { store_id, type, price }) {
    const store = this.catalogue.store(store_id);
    const listed = this.catalogue.priceFor(store, user);
    if (type === PURCHASE) {
      if (this.owns(user, store.id)) throw new ShopError(409, 'Already in your collection');
      if (price < listed.quillocoin) throw new ShopError(400, `The price of this game is at least ${listed.quillocoin} quillocoin`);
    } else if (type === DONATION) {
      if (!this.owns(user, store.id)) throw new ShopError(409, 'Buy the game before supporting it again');
      if (price < 1) throw new ShopError(400, 'A donation is at least 1 quillocoin');
    } else {
      throw new ShopError(400, `Unknown order type ${type}`);
    }
    this.charge(user, price);
    const order = this.recordOrder(user, store.id, type, price, listed.country);
    this.store.save();
    return order;
  }

  findOrders(user, args) {
    this.ownOnly(user, args.user_uuid);
    const has = (list, v) => !list || list.includes(v);
    const after = (v, from) => !from || new Date(v) >= new Date(from);
    const before = (v, to) => !to || new Date(v) <= new Date(to);
    return this.state.orders.filter(
      (o) =>
        o.user === user.uuid &&
        has(args.platform_key, o.platform_key) &&
        has(args.store_id, o.store_id) &&
        has(args.type, o.type) &&
        has(args.state, o.state) &&
        has(args.settled, o.settled) &&
        has(args.country, o.country) &&
        (!args.seller_user_uuid || args.seller_user_uuid === o.seller) &&
        after(o.created_at, args.created_at_start) &&
        before(o.created_at, args.created_at_end) &&
        after(o.updated_at, args.updated_at_start) &&
        before(o.updated_at, args.updated_at_end),
    );
  }

  // Wish list ----------------------------------------------------------------

  addWish(user, storeId, memo) {
    const store = this.catalogue.store(storeId);
    const existing = this.state.wishlists.find((w) => w.user === user.uuid && w.store_id === store.id);
    if (existing) return existing;
    const entry = this.stamp({ uuid: crypto.randomUUID(), user: user.uuid, store_id: store.id, memo: memo ?? '' });
    this.state.wishlists.push(entry);
    this.store.save();
    return entry;
  }

  delWish(user, uuid) {
    const entry = this.state.wishlists.find((w) => w.uuid === uuid);
    if (!entry) throw new ShopError(404, 'Wish-list entry not found');
    if (entry.user !== user.uuid) throw forbidden();
    this.state.wishlists = this.state.wishlists.filter((w) => w !== entry);
    this.store.save();
    return uuid;
  }

  // Comments -----------------------------------------------------------------

  checkComment(vote, comment) {
    if (vote !== 1 && vote !== -1) throw new ShopError(400, 'A vote is 1 (thumb up) or -1 (thumb down)');
    if (comment.length > MAX_COMMENT) throw new ShopError(400, `A comment holds at most ${MAX_COMMENT} characters`);
  }

  addComment(user, storeId, vote, comment) {
    const store = this.catalogue.store(storeId);
    if (!this.owns(user, store.id)) throw new ShopError(403, 'Only players who own the game can comment on it');
    this.checkComment(vote, comment);
    const entry = this.stamp({ uuid: crypto.randomUUID(), user: user.uuid, store_id: store.id, vote, comment });
    this.state.comments.push(entry);
    this.store.save();
    return entry;
  }

  setComment(user, uuid, vote, comment) {
    const entry = this.state.comments.find((c) => c.uuid === uuid);
    if (!entry) throw new ShopError(404, 'Comment not found');
    if (entry.user !== user.uuid) throw forbidden();
    this.checkComment(vote, comment);
    Object.assign(entry, { vote, comment, updated_at: this.store.iso() });
    this.store.save();
    return entry;
  }

  findComments(storeIds) {
    return this.state.comments.filter((c) => !storeIds || storeIds.includes(c.store_id));
  }

  // Top-ups ------------------------------------------------------------------

  rate(currency) {
    const rate = this.catalogue.seed.currencies[String(currency).trim()];
    if (!rate) throw new ShopError(400, `Unsupported currency ${currency}`);
    return rate;
  }

  /// Prices a top-up and keeps it pending until the pay page confirms it.
  preRecharge(user, currency, amounts) {
    const rate = this.rate(currency);
    if (!amounts || amounts.length === 0) throw new ShopError(400, 'No amount to top up');
    const out = amounts.map((amount) => {
      if (amount < 1 || amount > 100000) throw new ShopError(400, 'A top-up is between 1 and 100000 quillocoin');
      return this.stamp({ uuid: crypto.randomUUID(), user: user.uuid, currency_id: String(currency).trim(), amount, pay_amount: amount * rate, rate, state: 0 });
    });
    this.state.recharges.push(...out);
    this.store.save();
    return out.map(({ uuid, currency_id, amount, pay_amount, rate: r, state }) => ({ uuid, currency_id, amount, pay_amount, rate: r, state }));
  }

  /// Confirms a payment from the pay page: it must match a pending top-up of
  /// the same user, provider method, currency and amounts, and credits once.
  confirmRecharge(user, payload) {
    if (!payload || typeof payload !== 'object') throw new ShopError(400, 'The payment has no payload');
    const provider = this.catalogue.seed.paymentProviders.find(
      (p) => p.id === Number(payload.payment_provider_id) && p.provider_key === payload.provider_key,
    );
    if (!provider) throw new ShopError(400, 'Unknown payment provider');
    const currency = String(payload.currency_id ?? '').trim();
    const method = provider.payment_provider_method.find(
      (m) => m.method === payload.method && m.support_currency.split(',').map((c) => c.trim()).includes(currency),
    );
    if (!method) throw new ShopError(400, 'The provider offers no such method for this currency');
    const pending = this.state.recharges.find(
      (r) =>
        r.user === user.uuid &&
        r.state === 0 &&
        r.currency_id === currency &&
        r.amount === Number(payload.amount) &&
        r.pay_amount === Number(payload.pay_amount),
    );
    if (!pending) throw new ShopError(409, 'No pending top-up matches this payment');
    const now = this.store.iso();
    Object.assign(pending, { state: PAID, provider_key: provider.provider_key, method: method.method, paid_at: now, updated_at: now });
    user.account.balance += pending.amount;
    user.account.deposit += pending.amount;
    user.account.updated_at = now;
    this.store.save();
    return { uuid: pending.uuid, amount: pending.amount, balance: user.account.balance };
  }

  deposits(user) {
    return this.state.recharges
      .filter((r) => r.user === user.uuid && r.state === PAID)
      .map(({ uuid, currency_id, amount, pay_amount, method, provider_key, paid_at }) => ({ uuid, currency_id, amount, pay_amount, method, provider_key, paid_at }));
  }

  // Play time ----------------------------------------------------------------

  addPlayTime(user, args) {
    const store = this.catalogue.store(args.store_id);
    const record = this.stamp({
      uuid: crypto.randomUUID(),
      user: user.uuid,
      store_id: store.id,
      type: args.type,
      started_at: args.started_at,
      ended_at: args.ended_at,
      client: args.client ?? null,
      device: args.device ?? null,
      status: 0,
      meta: args.meta ?? null,
    });
    this.state.playtimes.push(record);
    this.store.save();
    return record;
  }

  setPlayTime(user, { uuid, ended_at, status }) {
    const record = this.state.playtimes.find((p) => p.uuid === uuid);
    if (!record) throw new ShopError(404, 'Play-time record not found');
    if (record.user !== user.uuid) throw forbidden();
    if (new Date(ended_at) < new Date(record.started_at)) throw new ShopError(400, 'A stretch of play cannot end before it starts');
    Object.assign(record, { ended_at, status: status ?? record.status, updated_at: this.store.iso() });
    this.store.save();
    return record;
  }
}

module.exports = { Shop };
