'use strict';
// The GraphQL documents that the launcher's and the player's clients send,
// with the variables they send, so a test can check that the schema takes
// every one of them as written.

const USER = 'uuid social profile metadata';
const PAGE = 'totalCount pageInfo { offset page pageSize start limit orderField count hasNextPage hasPreviousPage }';
const TAG = 'id name scope category created_at updated_at';
const SIGNED_IN = `uuid email firebase_uid country auth profile metadata created_at updated_at firebase token email_verified
  account { uuid type balance deposit withdraw reward profit consume remit_in remit_out refund pending created_at updated_at }`;

function store({ platform = false, binds = false } = {}) {
  return `id uid uuid ${platform ? 'platform_key auth_type reward_minimum' : ''} type release_type default_lang categories
    support_platform game_pack word_count start_preview_at submitted_at released_at created_at updated_at
    store_activity { uuid store_id title content percentage_discount count meta t started_at ended_at state created_at updated_at }
    store_agent { uuid store_id rate state meta created_at updated_at user { ${USER} } }
    store_info { id uuid store_id language name brief introduction labels data created_at updated_at }
    store_price { id uuid store_id country quillocoin created_at updated_at }
    store_stats { like_count comment_count vote1_count order1_count wishlist_count }
    user { ${USER} } author { ${USER} } tags { ${TAG} }
    ${binds ? `tag_bind { id tag_id bind_key scope scope_uuid created_at updated_at tag { ${TAG} } }` : ''}`;
}

const FIND_STORE_VARS = `$id: [UInt!], $user_uuid: [UUID!], $search_type: String, $status: String, $tag_id: [UInt],
  $platform_key: [String!], $type: [UInt!], $release_type: [UInt!], $categories: [String!], $labels: [String!],
  $condition: JSON, $keywords: [String!], $q: PaginationInput`;
const FIND_STORE_ARGS = `id: $id, user_uuid: $user_uuid, search_type: $search_type, status: $status, tag_id: $tag_id,
  platform_key: $platform_key, type: $type, release_type: $release_type, categories: $categories, labels: $labels,
  condition: $condition, keywords: $keywords, q: $q`;
const findStore = (selection) => `query (${FIND_STORE_VARS}) { findStore(${FIND_STORE_ARGS}) { list { ${selection} } ${PAGE} } }`;

const CART = (platform) => `id uuid store_id ${platform ? 'platform_key' : ''} country price discount state meta created_at updated_at store { ${store()} }`;
const ORDER = `uuid store_id platform_key type country price discount state settled meta paid_at refund_at settled_at created_at updated_at
  store { ${store({ platform: true })} } user { ${USER} } seller { ${USER} }`;
const COMMENT = (platform) => `uuid store_id vote comment created_at updated_at user { ${USER} } store { ${store({ platform })} }`;
const ARTICLE = `uuid category headline text hyperlinks meta t state broadcast_state broadcast_path broadcast_started_at
  broadcast_ended_at published_at created_at updated_at tags { ${TAG} tag_lang { id lang name created_at updated_at } }`;
const PROVIDER = `id provider_key name api_url appid public_key state meta created_at updated_at
  payment_provider_method { id provider_key method support_currency created_at updated_at }`;
const ARTICLE_VARS = `$uuid: [UUID!], $category: [String!], $keywords: [String!], $condition: JSON, $state: [UInt!],
  $broadcast_state: [UInt!], $broadcast_path: [String!], $published_at_start: DateTime, $published_at_end: DateTime,
  $updated_at_start: DateTime, $updated_at_end: DateTime, $created_at_start: DateTime, $created_at_end: DateTime, $q: PaginationInput`;
const ARTICLE_ARGS = ARTICLE_VARS.replace(/\$(\w+): [^,]+/g, '$1: $$$1');
const ORDER_VARS = `$platform_key: [String!], $store_id: [UInt!], $user_uuid: UUID, $seller_user_uuid: UUID, $type: [UInt!],
  $country: [String!], $state: [UInt!], $settled: [UInt!], $updated_at_start: DateTime, $updated_at_end: DateTime,
  $created_at_start: DateTime, $created_at_end: DateTime, $q: PaginationInput`;
const ORDER_ARGS = ORDER_VARS.replace(/\$(\w+): [^,]+/g, '$1: $$$1');
const URLS = 'classifyDomain baseUrl apiBaseUrl apiGraphQLUrl cdnBaseUrl storageApiGraphQLUrl storageBaseUrl';
const SIGN_VARS = '$email: String!, $password: String!, $lang: String, $register: UserRegisterInput';
const SIGN_ARGS = 'email: $email, password: $password, lang: $lang, register: $register';

// The player's own documents, as it writes them.
const ENGINE = {
  login:
    'mutation($email: String!,$password: String!, $lang: String) {\n                    firebaseLogin(email: $email,password: $password,lang: $lang){\n                        uuid, token, email, email_verified, firebase\n                    }\n                }',
  signin:
    'mutation($email: String!,$password: String!,$lang: String, $register: UserRegisterInput) {\n                    firebaseSignin(email: $email,password: $password,lang: $lang,register:$register){\n                        uuid, token, email, email_verified, firebase\n                    }\n                }',
  verify: 'mutation($lang: String) {\n                    firebaseSendEmailVerification(lang: $lang)\n                }',
  reset:
    'mutation (\n                                $email: String!\n                                $lang: String\n                            ) {\n                                firebaseSendPasswordResetEmail(\n                                email: $email,\n                                lang: $lang\n                                )\n                            }',
  storeConfig:
    'query (\n                              $id: UInt!\n                              $path: String\n                            ) {\n                              getStoreConfig(\n                                id: $id\n                                path: $path\n                              )\n                            }',
  addPlayTime:
    'mutation (\n                                  $store_id: UInt!\n                                  $type: String!\n                                  $started_at: DateTime!\n                                  $ended_at: DateTime!\n                                  $client: String\n                                  $device: String\n                                  $meta: JSON\n                                ) {\n                                  addStorePlayTime (\n                                    store_id: $store_id\n                                    type: $type\n                                    started_at: $started_at\n                                    ended_at: $ended_at\n                                    client: $client\n                                    device: $device\n                                    meta: $meta\n                                  ) {\n                                    uuid\n                                  }\n                                }',
  setPlayTime:
    'mutation (\n                                  $uuid: UUID!\n                                  $ended_at: DateTime!\n                                  $status: UInt\n                                ) {\n                                  setStorePlayTime (\n                                    uuid: $uuid\n                                    ended_at: $ended_at\n                                    status: $status\n                                  ) {\n                                    uuid\n                                  }\n                                }',
};

const LAUNCHER = {
  login: `mutation (${SIGN_VARS}) { firebaseLogin(${SIGN_ARGS}) { ${SIGNED_IN} } }`,
  signin: `mutation (${SIGN_VARS}) { firebaseSignin(${SIGN_ARGS}) { uuid token email email_verified firebase } }`,
  signup: `mutation (${SIGN_VARS}) { firebaseSignup(${SIGN_ARGS}) { ${SIGNED_IN} } }`,
  refresh: 'mutation ($refreshToken: String!) { firebaseRefreshToken(refreshToken: $refreshToken) }',
  country: 'mutation ($country: String!) { setUserCountry(country: $country) { uuid country } }',
  register: `mutation ($type: String, $origin_host: String, $search_word: String, $utm_source: String, $utm_medium: String,
    $utm_campaign: String, $utm_content: String, $utm_term: String, $meta: JSON) { setUserRegister(type: $type,
    origin_host: $origin_host, search_word: $search_word, utm_source: $utm_source, utm_medium: $utm_medium,
    utm_campaign: $utm_campaign, utm_content: $utm_content, utm_term: $utm_term, meta: $meta) { type origin_host
    search_word utm_source utm_medium utm_campaign utm_content utm_term ip meta created_at updated_at } }`,
  me: 'query ($role: String) { me(role: $role) { uuid auth social account { balance } profile metadata } }',
  setUser: 'mutation ($auth: JSON, $profile: JSON, $metadata: JSON) { setUser(auth: $auth, profile: $profile, metadata: $metadata) { profile } }',
  getConfig: `query { getConfig { env ${['account', 'vellum', 'vellumCore', 'pay', 'quillo', 'quilloAdmin'].map((s) => `${s} { ${URLS} }`).join(' ')} } }`,
  getConfig2: `query { getConfig2 { env list { platform_key ${URLS} } } }`,
  findStoreById: findStore(store({ binds: true })),
  findStoreInline: `query { findStore(platform_key: "quillo") { list { ${store({ binds: true })} } ${PAGE} } }`,
  findStoreWide: findStore(store({ platform: true, binds: true })),
  bundleUrl: 'query ($id: [UInt!], $os: String!) { findStoreAssetBundleUrl(id: $id, os: $os) }',
  cartByPlatform: `query ($platform_key: [String!], $state: [UInt!], $user_uuid: UUID, $q: PaginationInput) {
    findCartStore(platform_key: $platform_key, state: $state, user_uuid: $user_uuid, q: $q) { list { ${CART(true)} } ${PAGE} } }`,
  cartByState: `query ($state: [UInt!], $user_uuid: UUID, $q: PaginationInput) {
    findCartStore(state: $state, user_uuid: $user_uuid, q: $q) { list { ${CART(false)} } ${PAGE} } }`,
  addCart: `mutation ($store_id: UInt!) { addCartStore(store_id: $store_id) { ${CART(false)} } }`,
  delCart: 'mutation ($uuid: UUID!) { delCartStore(uuid: $uuid) }',
  checkout: `mutation ($cart_store_uuid: [UUID!]!) { addCartCheckout(cart_store_uuid: $cart_store_uuid) { id uuid country price
    discount created_at updated_at cart_checkout_store { id uuid store_id country price discount state created_at updated_at store { ${store()} } } } }`,
  orders: `query (${ORDER_VARS}) { findStoreOrder(${ORDER_ARGS}) { list { ${ORDER} } ${PAGE} } }`,
  addOrder: 'mutation AddStoreOrder($store_order: AddStoreOrderInput!) { addStoreOrder(store_order: $store_order) { uuid store_id type price } }',
  addWish: `mutation ($store_id: UInt!, $memo: String) { addWishlist(store_id: $store_id, memo: $memo) { uuid store_id memo created_at updated_at store { ${store()} } } }`,
  delWish: 'mutation ($uuid: UUID!) { delWishlist(uuid: $uuid) }',
  addComment: `mutation ($store_id: UInt!, $vote: Int!, $comment: String!) { addStoreComment(store_id: $store_id, vote: $vote, comment: $comment) { ${COMMENT(false)} } }`,
  setComment: `mutation ($uuid: UUID!, $vote: Int!, $comment: String!) { setStoreComment(uuid: $uuid, vote: $vote, comment: $comment) { ${COMMENT(true)} } }`,
  comments: `query ($store_id: [UInt!], $q: PaginationInput) { findStoreComment(store_id: $store_id, q: $q) { list { ${COMMENT(false)} } ${PAGE} } }`,
  articles: `query (${ARTICLE_VARS}) { findArticle(${ARTICLE_ARGS}) { list { ${ARTICLE} } ${PAGE} } }`,
  providers: `query ($id: [UInt!], $provider_key: [String!], $appid: [String!], $state: [UInt!], $method: [String!], $support_currency: String, $q: PaginationInput) {
    findPaymentProvider(id: $id, provider_key: $provider_key, appid: $appid, state: $state, method: $method, support_currency: $support_currency, q: $q) { list { ${PROVIDER} } ${PAGE} } }`,
  providersByMethod: `query ($state: [UInt!], $method: [String!], $support_currency: String) {
    findPaymentProvider(state: $state, method: $method, support_currency: $support_currency) { list { ${PROVIDER} } ${PAGE} } }`,
  methods: 'query ($platform: String) { findPaymentMethod(platform: $platform) }',
  preRecharge: 'mutation ($currency_id: String!, $amount: [UInt!]) { preRechargeAccount(currency_id: $currency_id, amount: $amount) }',
  classify: 'query ($namespace: String) { findClassify(namespace: $namespace) { list { value } } }',
};

module.exports = { ENGINE, LAUNCHER };
