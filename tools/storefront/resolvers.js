'use strict';
// The schema of schema.graphql with its scalars and the resolvers of every
// query and mutation. A resolver takes the request context ({user, baseUrl})
// and hands the work to the Store, the Catalogue and the Shop; a refusal is a
// ShopError, whose code becomes the reply's "code".

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { buildSchema, Kind, valueFromASTUntyped } = require('graphql');
const { ShopError, ACCESS_TTL } = require('./store');
const { paginate } = require('./catalogue');

const UUID_PATTERN = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const DOWNLOAD_TTL = 24 * 3600;

function scalar(schema, name, check) {
  const type = schema.getType(name);
  type.parseValue = check;
  type.serialize = (v) => v;
  type.parseLiteral = (ast) => check(valueFromASTUntyped(ast));
}

function loadSchema() {
  const schema = buildSchema(fs.readFileSync(path.join(__dirname, 'schema.graphql'), 'utf8'));
  scalar(schema, 'UInt', (v) => {
    if (!Number.isInteger(v) || v < 0 || v > 0xffffffff) throw new TypeError(`UInt cannot represent ${JSON.stringify(v)}`);
    return v;
  });
  scalar(schema, 'UUID', (v) => {
    if (typeof v !== 'string' || !UUID_PATTERN.test(v)) throw new TypeError(`UUID cannot represent ${JSON.stringify(v)}`);
    return v.toLowerCase();
  });
  scalar(schema, 'DateTime', (v) => {
    if (typeof v !== 'string' || Number.isNaN(Date.parse(v))) throw new TypeError(`DateTime cannot represent ${JSON.stringify(v)}`);
    return v;
  });
  const json = schema.getType('JSON');
  json.serialize = (v) => v;
  json.parseValue = (v) => v;
  json.parseLiteral = (ast, variables) => (ast.kind === Kind.NULL ? null : valueFromASTUntyped(ast, variables));
  return schema;
}

/// A download address of a full package for one user; the content host
/// accepts it only with a valid signature, before it expires, while the user
/// still owns the game.
function signDownload(secret, file, user, expires) {
  return crypto.createHmac('sha256', secret).update(`${file}|${user}|${expires}`).digest('hex');
}

function makeRoot({ store, catalogue, shop, packagesDir }) {
  const need = (ctx) => {
    if (!ctx.user) throw new ShopError(401, 'Please sign in first');
    return ctx.user;
  };

  const publicUser = (uuid) => {
    const user = store.findUser(uuid);
    if (user) return { uuid: user.uuid, social: user.social, profile: user.profile, metadata: user.metadata };
    return catalogue.publicAuthor(uuid);
  };

  const userView = (user, session) => ({
    uuid: user.uuid,
    email: user.email,
    firebase_uid: user.firebase_uid,
    country: user.country,
    auth: user.auth,
    social: user.social,
    profile: user.profile,
    metadata: user.metadata,
    created_at: user.created_at,
    updated_at: user.updated_at,
    firebase: session ? { refreshToken: session.refresh_token, expiresIn: String(session.expires_in) } : null,
    token: session ? session.access_token : null,
    email_verified: user.email_verified,
    account: [{ withdraw: 0, reward: 0, profit: 0, remit_in: 0, remit_out: 0, refund: 0, pending: 0, ...user.account }],
  });

  const strip = ({ user, ...rest }) => rest;
  const cartView = (c) => ({ ...strip(c), store: shop.storeRecord(c.store_id) });
  const orderView = (o) => ({ ...strip(o), store: shop.storeRecord(o.store_id), user: publicUser(o.user), seller: publicUser(o.seller) });
  const wishView = (w) => ({ ...strip(w), store: shop.storeRecord(w.store_id) });
  const commentView = (c) => ({ ...strip(c), user: publicUser(c.user), store: shop.storeRecord(c.store_id) });

  const urlSet = (ctx, key) => ({
    classifyDomain: key,
    baseUrl: key === 'pay' ? `${ctx.baseUrl}/pay` : key === 'account' ? `${ctx.baseUrl}/account` : `${ctx.baseUrl}/web`,
    apiBaseUrl: ctx.baseUrl,
    apiGraphQLUrl: `${ctx.baseUrl}/graphql`,
    cdnBaseUrl: `${ctx.baseUrl}/cdn`,
    storageApiGraphQLUrl: `${ctx.baseUrl}/graphql`,
    storageBaseUrl: `${ctx.baseUrl}/cdn`,
  });
  const SECTIONS = ['account', 'vellum', 'vellumCore', 'pay', 'quillo', 'quilloAdmin'];

  const signIn = (user) => userView(user, store.openSession(user));

  const packageInfo = (ctx, file) => {
    const full = path.join(packagesDir, file);
    const hash = fs.existsSync(full) ? crypto.createHash('sha256').update(fs.readFileSync(full)).digest('hex') : '';
    return (url) => ({ url, crc: '', hash: url ? hash : '', created_at: null, updated_at: null });
  };

  return {
    // Service configuration --------------------------------------------------
    getConfig: (_, ctx) => ({ env: 'local', ...Object.fromEntries(SECTIONS.map((k) => [k, urlSet(ctx, k)])) }),
    getConfig2: (_, ctx) => ({ env: 'local', list: ['quillo', 'vellum', 'pay', 'account'].map((k) => ({ platform_key: k, ...urlSet(ctx, k) })) }),

    // Accounts ---------------------------------------------------------------
    firebaseLogin: ({ email, password }) => signIn(store.checkPassword(email, password)),
    firebaseSignin: ({ email, password, lang, register }) =>
      signIn(store.findUserByEmail(email) ? store.checkPassword(email, password) : store.createUser(email, password, lang, register)),
    firebaseSignup: ({ email, password, lang, register }) => signIn(store.createUser(email, password, lang, register)),
    firebaseRefreshToken: ({ refreshToken }) => store.refreshSession(refreshToken),
    firebaseSendEmailVerification: ({ lang }, ctx) => {
      const user = need(ctx);
      if (user.email_verified) return { sent: false, email_verified: true };
      store.sendMail(user, 'verify', `${ctx.baseUrl}/account/verify?code=`, lang);
      return { sent: true, email_verified: false };
    },
    firebaseSendPasswordResetEmail: ({ email, lang }, ctx) => {
      const user = store.findUserByEmail(email);
      if (!user) throw new ShopError(404, 'EMAIL_NOT_FOUND');
      store.sendMail(user, 'reset', `${ctx.baseUrl}/account/reset?code=`, lang);
      return { sent: true };
    },
    me: (_, ctx) => userView(need(ctx)),
    setUserCountry: ({ country }, ctx) => {
      const user = need(ctx);
      const known = catalogue.seed.countries.find((c) => c.alpha2Code.toLowerCase() === String(country).trim().toLowerCase());
      if (!known) throw new ShopError(400, `Unknown country ${country}`);
      user.country = known.alpha2Code;
      user.updated_at = store.iso();
      store.save();
      return userView(user);
    },
    setUserRegister: (args, ctx) => {
      const user = need(ctx);
      const now = store.iso();
      user.register = { ...args, ip: '127.0.0.1', created_at: user.register?.created_at ?? now, updated_at: now };
      store.save();
      return user.register;
    },
    setUser: ({ auth, profile, metadata }, ctx) => {
      const user = need(ctx);
      if (auth !== undefined && auth !== null) throw new ShopError(403, 'A user cannot change their own roles');
      if (profile !== undefined && profile !== null) {
        if (typeof profile !== 'object' || Array.isArray(profile)) throw new ShopError(400, 'A profile is an object');
        for (const [key, limit] of [['nickname', 64], ['head', 2048]]) {
          const entry = profile[key];
          if (entry === undefined) continue;
          const value = entry && entry.value;
          if (typeof value !== 'string' || value.length > limit) throw new ShopError(400, `The ${key} is a text of at most ${limit} characters`);
          if (key === 'head' && value !== '' && !/^https?:\/\//.test(value)) throw new ShopError(400, 'An avatar is a web address');
          user.profile[key] = { ...user.profile[key], ...entry, value };
        }
      }
      if (metadata !== undefined && metadata !== null) {
        if (!Array.isArray(metadata) || metadata.length > 20) throw new ShopError(400, 'Metadata is a list of at most 20 entries');
        user.metadata = metadata;
      }
      user.updated_at = store.iso();
      store.save();
      return userView(user);
    },

    // Catalogue --------------------------------------------------------------
    findStore: (args) => paginate(catalogue.select(args).map((s) => catalogue.record(s, shop.stats(s.id))), args.q),
    findStoreAssetBundleUrl: ({ id, os }, ctx) =>
      (id || []).map((storeId) => {
        const s = catalogue.store(storeId);
        const expires = Math.floor(store.now() / 1000) + DOWNLOAD_TTL;
        const file = `${s.id}.ab`;
        const official = ctx.user && shop.owns(ctx.user, s.id)
          ? `${ctx.baseUrl}/cdn/packages/${file}?user=${ctx.user.uuid}&expires=${expires}&signature=${signDownload(store.secret, file, ctx.user.uuid, expires)}`
          : '';
        const trial = s.trial ? `${ctx.baseUrl}/cdn/packages/Trial_${s.id}.ab` : '';
        return {
          id: s.id,
          uuid: s.uuid,
          os,
          official_app: packageInfo(ctx, file)(official),
          trial_app: packageInfo(ctx, `Trial_${s.id}.ab`)(trial),
        };
      }),
    getStoreConfig: ({ id, path: at }) => {
      const config = catalogue.store(id).config || {};
      return at ? config[at] ?? null : config;
    },
    findArticle: (args) => {
      const articles = catalogue.selectArticles(args);
      return paginate(articles, args.q);
    },
    findClassify: ({ namespace }) => {
      const value = catalogue.seed.classify[namespace];
      return paginate(value === undefined ? [] : [{ namespace, value, updated_at: '2026-01-01T00:00:00.000Z' }]);
    },
    findPaymentProvider: (args, ctx) => {
      const has = (list, v) => !list || list.includes(v);
      const providers = catalogue.seed.paymentProviders.filter(
        (p) =>
          has(args.id, p.id) &&
          has(args.provider_key, p.provider_key) &&
          has(args.appid, p.appid) &&
          has(args.state, p.state) &&
          (!args.method || p.payment_provider_method.some((m) => args.method.includes(m.method))) &&
          (!args.support_currency || p.payment_provider_method.some((m) => m.support_currency.split(',').includes(args.support_currency))),
      );
      return paginate(providers.map((p) => ({ ...p, api_url: `${ctx.baseUrl}/pay`, created_at: null, updated_at: null })), args.q);
    },
    findPaymentMethod: ({ platform }) => catalogue.seed.paymentMethods[platform] ?? [],

    // Dealings ---------------------------------------------------------------
    findCartStore: (args, ctx) => paginate(shop.findCart(need(ctx), args).map(cartView), args.q),
    addCartStore: ({ store_id }, ctx) => cartView(shop.addCart(need(ctx), store_id)),
    delCartStore: ({ uuid }, ctx) => shop.delCart(need(ctx), uuid),
    addCartCheckout: ({ cart_store_uuid }, ctx) => {
      const { stores, user, ...checkout } = shop.checkout(need(ctx), cart_store_uuid);
      return { ...checkout, cart_checkout_store: stores.map((s) => ({ ...s, store: shop.storeRecord(s.store_id) })) };
    },
    addStoreOrder: ({ store_order }, ctx) => orderView(shop.addOrder(need(ctx), store_order)),
    findStoreOrder: (args, ctx) => paginate(shop.findOrders(need(ctx), args).map(orderView), args.q),
    addWishlist: ({ store_id, memo }, ctx) => wishView(shop.addWish(need(ctx), store_id, memo)),
    delWishlist: ({ uuid }, ctx) => shop.delWish(need(ctx), uuid),
    addStoreComment: ({ store_id, vote, comment }, ctx) => commentView(shop.addComment(need(ctx), store_id, vote, comment)),
    setStoreComment: ({ uuid, vote, comment }, ctx) => commentView(shop.setComment(need(ctx), uuid, vote, comment)),
    findStoreComment: ({ store_id, q }) => paginate(shop.findComments(store_id).map(commentView), q),
    preRechargeAccount: ({ currency_id, amount }, ctx) => shop.preRecharge(need(ctx), currency_id, amount),
    addStorePlayTime: (args, ctx) => strip(shop.addPlayTime(need(ctx), args)),
    setStorePlayTime: (args, ctx) => strip(shop.setPlayTime(need(ctx), args)),
  };
}

module.exports = { loadSchema, makeRoot, signDownload, ACCESS_TTL };
