'use strict';
// Everything the storefront serves besides GraphQL: the content host (covers,
// avatars, packages, game documents, the country list), the pay page with its
// two endpoints, the account pages (e-mail confirmation, password recovery)
// and the plain web pages (articles, privacy, terms).

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { paint } = require('./art');
const { ShopError } = require('./store');
const { signDownload } = require('./resolvers');

const PNG = { 'Content-Type': 'image/png' };
const HTML = { 'Content-Type': 'text/html; charset=utf-8' };
const JSON_TYPE = { 'Content-Type': 'application/json; charset=utf-8' };
const AVATAR_COLOURS = ['#e07a5f', '#3d405b', '#81b29a', '#f2cc8f', '#6d597a', '#457b9d'];

const escapeHtml = (text) =>
  String(text).replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]);

function page(title, body) {
  return `<!doctype html><html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>${escapeHtml(title)}</title><style>body{font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em;line-height:1.5}</style>
</head><body><h1>${escapeHtml(title)}</h1>${body}</body></html>`;
}

/// Reads the Base64 JSON envelope of the pay page. The text may arrive URL
/// escaped or not; a '+' that became a blank on the way is put back.
function readEnvelope(data) {
  const text = String(data ?? '').replace(/ /g, '+');
  if (!/^[A-Za-z0-9+/]*={0,2}$/.test(text) || text.length === 0 || text.length > 16384) {
    throw new ShopError(400, 'The payment data is not Base64');
  }
  let envelope;
  try {
    envelope = JSON.parse(Buffer.from(text, 'base64').toString('utf8'));
  } catch {
    throw new ShopError(400, 'The payment data is not JSON');
  }
  if (!envelope || typeof envelope !== 'object' || !envelope.credential || typeof envelope.credential.token !== 'string') {
    throw new ShopError(400, 'The payment data names no credential');
  }
  return envelope;
}

function contentRoutes({ store, catalogue, shop, packagesDir, baseUrl }) {
  const images = new Map();
  const picture = (key, make) => {
    if (!images.has(key)) images.set(key, make().png());
    return images.get(key);
  };
  const payPage = fs.readFileSync(path.join(__dirname, 'pay.html'));
  const countries = JSON.stringify(catalogue.seed.countries);
  const json = (res, status, value) => res.send(status, JSON_TYPE, JSON.stringify(value));
  const form = (body) => {
    try {
      return JSON.parse(body || '{}');
    } catch {
      throw new ShopError(400, 'The request body is not JSON');
    }
  };

  /// A cover, banner or screenshot: /covers/[banner-]ID[-shot-N][.LANG].png
  function cover(name) {
    const m = /^(banner-)?(\d+)(?:-shot-([1-9]))?(?:\.([A-Za-z-]{2,10}))?\.png$/.exec(name);
    const store = m && catalogue.storeById.get(Number(m[2]));
    if (!store) return null;
    const variant = Number(m[3] || 0) + (m[4] ? 3 : 0);
    const [w, h] = m[1] ? [1170, 360] : m[3] ? [960, 540] : [600, 800];
    return picture(name, () => paint(w, h, store.art, store.art.motif, variant));
  }

  function avatar(name) {
    const m = /^([1-9])\.png$/.exec(name);
    if (!m) return null;
    const colour = AVATAR_COLOURS[Number(m[1]) % AVATAR_COLOURS.length];
    return picture(`avatar-${name}`, () => paint(128, 128, { sky: colour, ground: '#f4f1e8', sun: '#f4f1e8' }, 'none'));
  }

  /// A package file: trials for anyone, full editions only through a signed
  /// address of a user who owns the game.
  function packageFile(name, query) {
    const m = /^(Trial_)?(\d+)\.ab$/.exec(name);
    if (!m || !catalogue.storeById.has(Number(m[2]))) return [404, null];
    if (!m[1]) {
      const user = store.findUser(query.get('user') || '');
      const expires = Number(query.get('expires'));
      const given = Buffer.from(String(query.get('signature') || ''), 'utf8');
      const wanted = Buffer.from(signDownload(store.secret, name, query.get('user') || '', query.get('expires') || ''), 'utf8');
      const valid = given.length === wanted.length && crypto.timingSafeEqual(given, wanted);
      if (!valid || !user || !(expires * 1000 > store.now()) || !shop.owns(user, Number(m[2]))) return [403, null];
    }
    const file = path.join(packagesDir, name);
    return fs.existsSync(file) ? [200, fs.readFileSync(file)] : [404, null];
  }

  return async function route(req, url, body, res) {
    const p = url.pathname;
    if (req.method === 'GET' && p.startsWith('/cdn/')) {
      const rest = p.slice('/cdn/'.length);
      let bytes = null;
      let headers = PNG;
      if (rest.startsWith('covers/')) bytes = cover(rest.slice('covers/'.length));
      else if (rest.startsWith('avatars/')) bytes = avatar(rest.slice('avatars/'.length));
      else if (rest === 'static/json/restcountries.v2.all.json') [bytes, headers] = [countries, JSON_TYPE];
      else if (rest.startsWith('packages/')) {
        const [status, data] = packageFile(rest.slice('packages/'.length), url.searchParams);
        if (status !== 200) return res.send(status, HTML, page(status === 403 ? 'Not yours to download' : 'Not found', '')), true;
        [bytes, headers] = [data, { 'Content-Type': 'application/octet-stream' }];
      } else if (/^games\/\d+\.json$/.test(rest)) {
        const file = path.join(packagesDir, path.basename(rest));
        if (fs.existsSync(file)) [bytes, headers] = [fs.readFileSync(file), JSON_TYPE];
      }
      if (bytes === null) return false;
      res.send(200, headers, bytes);
      return true;
    }
    if (req.method === 'GET' && p === '/static/json/restcountries.v2.all.json') return res.send(200, JSON_TYPE, countries), true;

    // Pay page: /pay?data=... for a top-up, /pay/LANG/payment?data=... for the history.
    if (req.method === 'GET' && (p === '/pay' || p === '/pay/' || /^\/pay\/[A-Za-z-]{2,10}\/payment$/.test(p))) {
      return res.send(200, HTML, payPage), true;
    }
    if (req.method === 'POST' && (p === '/pay/confirm' || p === '/pay/history')) {
      const envelope = readEnvelope(form(body).data);
      const user = store.authenticate(envelope.credential.token);
      if (!user) throw new ShopError(401, 'The payment credential is not valid; sign in again');
      if (p === '/pay/history') return json(res, 200, { deposits: shop.deposits(user) }), true;
      if (envelope.action !== 'rechargeAccount') throw new ShopError(400, `Unknown payment action ${envelope.action}`);
      return json(res, 200, shop.confirmRecharge(user, envelope.payload)), true;
    }

    // Account pages.
    if (req.method === 'GET' && p === '/account/verify') {
      const user = store.useMailCode('verify', url.searchParams.get('code') || '');
      if (user) {
        user.email_verified = true;
        store.save();
      }
      return res.send(user ? 200 : 400, HTML, page(user ? 'E-mail confirmed' : 'This link is no longer valid', '')), true;
    }
    if (req.method === 'GET' && (/^\/account\/[A-Za-z-]{2,10}\/recover$/.test(p) || p === '/account/reset')) {
      const reset = p === '/account/reset';
      const field = reset ? '<input id="password" type="password" minlength="6" placeholder="New password">' : '<input id="email" type="email" placeholder="E-mail address">';
      const script = `<script>document.getElementById('go').onclick=async()=>{const q=new URLSearchParams(location.search);
const body=${reset ? "{code:q.get('code'),password:document.getElementById('password').value}" : "{email:document.getElementById('email').value}"};
const r=await fetch('${reset ? '/account/reset' : '/account/recover'}',{method:'POST',body:JSON.stringify(body)});
document.getElementById('result').textContent=(await r.json()).message;};</script>`;
      return res.send(200, HTML, page(reset ? 'Choose a new password' : 'Recover your password', `${field} <button id="go">Send</button><p id="result"></p>${script}`)), true;
    }
    if (req.method === 'POST' && p === '/account/recover') {
      const user = store.findUserByEmail(form(body).email || '');
      if (user) store.sendMail(user, 'reset', `${baseUrl()}/account/reset?code=`);
      return json(res, 200, { message: 'If the address has an account, a mail with a link is on its way.' }), true;
    }
    if (req.method === 'POST' && p === '/account/reset') {
      const request = form(body);
      const user = store.useMailCode('reset', request.code || '');
      if (!user) throw new ShopError(400, 'This link is no longer valid');
      store.resetPassword(user, request.password || '');
      return json(res, 200, { message: 'Your password is changed. Sign in with it.' }), true;
    }

    // Web pages.
    if (req.method === 'GET' && (p === '/web' || p.startsWith('/web/'))) {
      const m = /^\/web\/article\/([0-9a-f-]{36})$/.exec(p);
      const article = m && catalogue.articles.find((a) => a.uuid === m[1]);
      if (article) {
        return res.send(200, HTML, page(article.headline, `<p><small>${escapeHtml(article.category)} · ${escapeHtml(article.published_at)}</small></p><p>${escapeHtml(article.text)}</p>`)), true;
      }
      if (p === '/web/privacy') return res.send(200, HTML, page('Privacy', '<p>The local storefront keeps your account in its data folder on this computer and nowhere else.</p>')), true;
      if (p === '/web/terms') return res.send(200, HTML, page('Terms of service', '<p>Quillocoin bought here is pretend money for trying the store.</p>')), true;
      if (p === '/web' || p === '/web/') return res.send(200, HTML, page('Quillo', '<p>Illustrated story games.</p>')), true;
    }
    return false;
  };
}

module.exports = { contentRoutes, readEnvelope, escapeHtml };
