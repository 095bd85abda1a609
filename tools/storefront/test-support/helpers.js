'use strict';
// A storefront on a free loopback port with a fresh data folder, and the
// small calls the tests make against it.

const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer } = require('../server');

const made = [];
const tempDir = (prefix) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  made.push(dir);
  return dir;
};
process.on('exit', () => made.forEach((dir) => fs.rmSync(dir, { recursive: true, force: true })));

const PACKAGES = tempDir('storefront-packages-');

/// Starts a server; `dataDir` reuses a folder from an earlier server.
async function boot(dataDir = tempDir('storefront-test-')) {
  const server = await startServer({ port: 0, dataDir, packagesDir: PACKAGES });
  const post = async (where, body, headers = {}) => {
    const reply = await fetch(server.url + where, { method: 'POST', headers, body: typeof body === 'string' ? body : JSON.stringify(body) });
    return { status: reply.status, body: await reply.json() };
  };
  const gql = async (query, variables, token) => {
    const headers = { 'Content-Type': 'application/json', Accept: 'application/json' };
    if (token) headers.Authorization = `Bearer ${token}`;
    const reply = await post('/graphql', variables === undefined ? { query } : { query, variables }, headers);
    return { status: reply.status, ...reply.body };
  };
  /// Makes an account through the API and yields its session.
  const signUp = async (email, password = 'secret-123') => {
    const reply = await gql(
      'mutation($email: String!, $password: String!, $lang: String, $register: UserRegisterInput) { firebaseSignup(email: $email, password: $password, lang: $lang, register: $register) { uuid token firebase } }',
      { email, password, lang: 'en-US', register: { type: 'app', meta: { lang: 'en-US' } } },
    );
    if (reply.code !== 0) throw new Error(JSON.stringify(reply));
    const user = reply.data.firebaseSignup;
    return { uuid: user.uuid, token: user.token, refresh: user.firebase.refreshToken };
  };
  const control = (what, body) => post(`/__control/${what}`, body, { 'Content-Type': 'application/json' });
  return { ...server, dataDir, post, gql, signUp, control };
}

const b64 = (value) => Buffer.from(JSON.stringify(value), 'utf8').toString('base64');

module.exports = { boot, b64, tempDir, PACKAGES };
