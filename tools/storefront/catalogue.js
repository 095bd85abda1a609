'use strict';
// The catalogue as the API shows it: store records with their per-language
// texts, per-country prices, authors and tags, the server-side conditions of
// the home page, keyword search and paging. The seed lives in catalogue.json
// and is read-only; statistics come from what users did (the Store).

const crypto = require('crypto');
const { ShopError } = require('./store');

const PAGE_SIZE = 100;
const MAX_CONDITION_CLAUSES = 32;

/// A stable UUID made from a name, so seed records keep their ids across runs.
function nameUuid(name) {
  const h = crypto.createHash('sha1').update(name).digest('hex');
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-5${h.slice(13, 16)}-a${h.slice(17, 20)}-${h.slice(20, 32)}`;
}

/// One page of `items` by the optional PaginationInput `q`.
function paginate(items, q) {
  const pageSize = Math.min(Math.max(1, (q && (q.pageSize || q.limit)) || PAGE_SIZE), PAGE_SIZE);
  const page = Math.max(1, (q && q.page) || 1);
  const start = q && Number.isInteger(q.offset) ? Math.max(0, q.offset) : (page - 1) * pageSize;
  const list = items.slice(start, start + pageSize);
  return {
    list,
    totalCount: items.length,
    pageInfo: {
      offset: start,
      page,
      pageSize,
      start,
      limit: pageSize,
      orderField: (q && q.orderField) || 'id',
      count: list.length,
      hasNextPage: start + pageSize < items.length,
      hasPreviousPage: start > 0,
    },
  };
}

const lower = (v) => String(v).toLowerCase();

const CONDITION_FIELDS = {
  id: (s) => [s.id],
  tag_id: (s) => s.tags,
  tag: (s, c) => s.tags.map((id) => c.tagById.get(id)).filter(Boolean).map((t) => t.name),
  type: (s) => [s.type],
  release_type: (s) => [s.release_type],
  categories: (s) => s.categories,
  labels: (s) => Object.values(s.texts).flatMap((t) => t.labels || []),
  language: (s) => Object.keys(s.texts),
  default_lang: (s) => [s.default_lang],
  support_platform: (s) => s.support_platform,
  price: (s) => [s.prices.us ?? Object.values(s.prices)[0]],
};

const CONDITION_OPS = {
  '=': (values, operand) => [].concat(operand).some((o) => values.some((v) => lower(v) === lower(o))),
  in: (values, operand) => CONDITION_OPS['='](values, operand),
  '!=': (values, operand) => !CONDITION_OPS['='](values, operand),
  nin: (values, operand) => !CONDITION_OPS['='](values, operand),
  '>': (values, operand) => values.some((v) => Number(v) > Number(operand)),
  '>=': (values, operand) => values.some((v) => Number(v) >= Number(operand)),
  '<': (values, operand) => values.some((v) => Number(v) < Number(operand)),
  '<=': (values, operand) => values.some((v) => Number(v) <= Number(operand)),
  contains: (values, operand) => values.some((v) => lower(v).includes(lower(operand))),
};
CONDITION_OPS['=='] = CONDITION_OPS['='];
CONDITION_OPS.eq = CONDITION_OPS['='];
CONDITION_OPS.ne = CONDITION_OPS['!='];
CONDITION_OPS.like = CONDITION_OPS.contains;

/// Turns a condition object {logicalOp, list: [{field, op, operand}]} into a
/// test on seed stores. Clauses combine by the condition's own logicalOp
/// ("and" unless it says "or"). An unknown field or operator is refused.
function compileCondition(condition, catalogue) {
  if (!condition || typeof condition !== 'object' || !Array.isArray(condition.list)) {
    throw new ShopError(400, 'A condition needs a list of clauses');
  }
  if (condition.list.length > MAX_CONDITION_CLAUSES) throw new ShopError(400, 'Too many condition clauses');
  const clauses = condition.list.map((clause) => {
    const field = clause && CONDITION_FIELDS[clause.field];
    const op = clause && CONDITION_OPS[lower(clause.op)];
    if (!field) throw new ShopError(400, `Unsupported condition field: ${clause && clause.field}`);
    if (!op) throw new ShopError(400, `Unsupported condition operator: ${clause && clause.op}`);
    return (store) => op(field(store, catalogue), clause.operand);
  });
  const any = lower(condition.logicalOp || 'and') === 'or';
  return (store) => (any ? clauses.some((c) => c(store)) : clauses.every((c) => c(store)));
}

class Catalogue {
  constructor(seed) {
    this.seed = seed;
    this.stores = seed.stores;
    this.storeById = new Map(seed.stores.map((s) => [s.id, s]));
    this.tagById = new Map(seed.tags.map((t) => [t.id, t]));
    this.authorByUuid = new Map(seed.authors.map((a) => [a.uuid, a]));
    this.articles = seed.articles;
    this.baseUrl = '';
  }

  store(id) {
    const store = this.storeById.get(Number(id));
    if (!store) throw new ShopError(404, `Store ${id} not found`);
    return store;
  }

  /// The price of a store for a user: their country's, else the US price.
  priceFor(store, user) {
    const country = user && user.country ? lower(user.country) : '';
    if (country && store.prices[country] !== undefined) return { country, quillocoin: store.prices[country] };
    if (store.prices.us !== undefined) return { country: 'us', quillocoin: store.prices.us };
    const [first] = Object.entries(store.prices);
    return { country: first[0], quillocoin: first[1] };
  }

  publicAuthor(uuid) {
    const author = this.authorByUuid.get(uuid);
    if (!author) return null;
    return {
      uuid: author.uuid,
      social: {},
      profile: {
        nickname: { show: 'always', type: 'string', value: author.nickname },
        head: { show: 'show', type: 'img', value: `${this.baseUrl}/cdn${author.head}` },
      },
      metadata: [],
    };
  }

  tag(id) {
    const tag = this.tagById.get(id);
    return tag && { ...tag, created_at: '2025-01-01T00:00:00.000Z', updated_at: '2025-01-01T00:00:00.000Z' };
  }

  /// The API record of a seed store; `stats` are counted by the caller.
  record(store, stats) {
    const at = new Date(store.released_at).toISOString();
    const languages = Object.keys(store.texts);
    const screenshots = [1, 2, 3].map((n) => `/covers/${store.id}-shot-${n}.png`);
    return {
      id: store.id,
      uid: String(store.id),
      uuid: store.uuid,
      platform_key: 'quillo',
      auth_type: store.prices.us === 0 ? 'free' : 'paid',
      reward_minimum: store.prices.us ?? 0,
      type: store.type,
      release_type: store.release_type,
      default_lang: store.default_lang,
      categories: store.categories,
      support_platform: store.support_platform,
      game_pack: { languages, trial: Boolean(store.trial) },
      word_count: store.word_count,
      start_preview_at: null,
      submitted_at: at,
      released_at: at,
      created_at: at,
      updated_at: at,
      store_activity: [],
      store_agent: {
        uuid: nameUuid(`agent-${store.id}`),
        store_id: store.id,
        rate: 0.7,
        state: 1,
        meta: {},
        created_at: at,
        updated_at: at,
        user: this.publicAuthor(store.agent),
      },
      store_info: languages.map((language, i) => {
        const t = store.texts[language];
        const uuid = nameUuid(`info-${store.id}-${language}`);
        return {
          id: store.id * 100 + i + 1,
          uuid,
          store_id: store.id,
          language,
          name: t.name,
          brief: t.brief,
          introduction: t.introduction,
          labels: t.labels,
          data: { uuid, language, name: t.name, brief: t.brief, introduction: t.introduction, labels: t.labels, cover: `/covers/${store.id}.png`, screenshots },
          created_at: at,
          updated_at: at,
        };
      }),
      store_price: Object.entries(store.prices).map(([country, quillocoin], i) => ({
        id: store.id * 10 + i + 1,
        uuid: nameUuid(`price-${store.id}-${country}`),
        store_id: store.id,
        country,
        quillocoin,
        created_at: at,
        updated_at: at,
      })),
      store_stats: stats,
      user: this.publicAuthor(store.author),
      author: this.publicAuthor(store.author),
      tags: store.tags.map((id) => this.tag(id)),
      tag_bind: store.tags.map((id) => ({
        id: store.id * 100 + id,
        tag_id: id,
        bind_key: 'store',
        scope: 'store',
        scope_uuid: store.uuid,
        created_at: at,
        updated_at: at,
        tag: this.tag(id),
      })),
    };
  }

  /// The seed stores that a findStore request selects, in the order of its
  /// ids when it names any, else by id.
  select(args) {
    let stores = this.stores;
    if (args.id) stores = args.id.map((id) => this.storeById.get(id)).filter(Boolean);
    const has = (list, value) => !list || list.includes(value);
    if (args.platform_key && !args.platform_key.includes('quillo')) return [];
    stores = stores.filter(
      (s) =>
        has(args.type, s.type) &&
        has(args.release_type, s.release_type) &&
        (!args.user_uuid || args.user_uuid.includes(s.author)) &&
        (!args.tag_id || args.tag_id.some((id) => s.tags.includes(id))) &&
        (!args.categories || args.categories.some((c) => s.categories.includes(c))),
    );
    if (args.labels) stores = stores.filter((s) => CONDITION_OPS.in(CONDITION_FIELDS.labels(s), args.labels));
    if (args.keywords) {
      const words = args.keywords.map(lower).filter((w) => w.trim() !== '');
      stores = stores.filter((s) => {
        const text = lower(Object.values(s.texts).map((t) => [t.name, t.brief, t.introduction, ...(t.labels || [])].join(' ')).join(' '));
        return words.every((w) => text.includes(w));
      });
    }
    if (args.condition !== undefined && args.condition !== null) stores = stores.filter(compileCondition(args.condition, this));
    return stores;
  }

  article(a) {
    const at = new Date(a.published_at).toISOString();
    return {
      uuid: a.uuid,
      category: a.category,
      headline: a.headline,
      text: a.text,
      hyperlinks: [],
      meta: {},
      t: [],
      state: 1,
      broadcast_state: 0,
      broadcast_path: '',
      broadcast_started_at: null,
      broadcast_ended_at: null,
      published_at: at,
      created_at: at,
      updated_at: at,
      tags: (a.tags || []).map((t) => ({
        id: t.id,
        name: t.name,
        scope: 'article',
        category: 'topic',
        created_at: at,
        updated_at: at,
        tag_lang: Object.entries(t.lang || {}).map(([lang, name], i) => ({ id: t.id * 100 + i, lang, name, created_at: at, updated_at: at })),
      })),
    };
  }

  selectArticles(args) {
    let articles = this.articles;
    // Duplicates are kept: a caller asking for an article twice gets it twice.
    if (args.uuid) articles = args.uuid.map((u) => this.articles.find((a) => a.uuid === u)).filter(Boolean);
    if (args.category) articles = articles.filter((a) => args.category.includes(a.category));
    if (args.keywords) {
      const words = args.keywords.map(lower).filter((w) => w.trim() !== '');
      articles = articles.filter((a) => words.every((w) => lower(`${a.headline} ${a.text} ${a.category}`).includes(w)));
    }
    const inRange = (v, from, to) => (!from || v >= new Date(from)) && (!to || v <= new Date(to));
    articles = articles.filter((a) => inRange(new Date(a.published_at), args.published_at_start, args.published_at_end));
    if (args.state && !args.state.includes(1)) return [];
    if (!args.uuid) articles = [...articles].sort((a, b) => Date.parse(b.published_at) - Date.parse(a.published_at));
    return articles.map((a) => this.article(a));
  }
}

module.exports = { Catalogue, compileCondition, nameUuid, paginate };
