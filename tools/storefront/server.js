#!/usr/bin/env node
'use strict';
// The local storefront: one HTTP server on loopback that answers the GraphQL
// API (/graphql, and /<name>/graphql for the fallback endpoints), serves the
// content host (/cdn/), the pay page (/pay), the account pages (/account/)
// and the web pages (/web/). Tests steer it through /__control/.
//
//   NODE_PATH=/usr/share/nodejs node server.js --data DIR [--port N] [--packages DIR]
//       [--catalogue FILE] [--write-settings FILE] [--print-settings]

const fs = require('fs');
const http = require('http');
const path = require('path');
const { parse, validate, execute } = require('graphql');
const { Store, ShopError } = require('./store');
const { Catalogue } = require('./catalogue');
const { Shop } = require('./shop');
const { loadSchema, makeRoot } = require('./resolvers');
const { Faults } = require('./faults');
const { contentRoutes } = require('./content');
const { writePackages } = require('./make-packages');

const HOST = '127.0.0.1';
const MAX_BODY = 1 << 20;
const MAX_TOKENS = 50000;

/// What a client's settings file needs to talk to a server at `base`.
function settingsFor(base) {
  return {
    defaultGraphqlUrl: `${base}/graphql`,
    urls: [1, 2, 3, 4, 5].map((n) => `${base}/edge${n}/graphql`),
    webDomain: new URL(base).host,
    devDomain: `localhost:${new URL(base).port}`,
    webRoot: `${base}/web`,
    cdnBaseUrl: `${base}/cdn`,
    countryListUrl: `${base}/cdn/static/json/restcountries.v2.all.json`,
    payBaseUrl: `${base}/pay`,
    accountBaseUrl: `${base}/account`,
    standaloneUrl: `${base}/cdn/packages/Trial_1.ab`,
    platform: '',
    environment: 'dev',
  };
}

function envelope(code, data, errors) {
  const reply = { code, data: data ?? null };
  if (errors && errors.length) reply.errors = errors;
  return reply;
}

/// An error of the reply. A refusal keeps its code; anything else that a
/// resolver threw is the server's own fault and is logged.
function errorOf(e) {
  const original = e.originalError;
  let code = 400;
  if (original instanceof ShopError) code = original.code;
  else if (original && e.path) {
    code = 500;
    process.stderr.write(`storefront: ${original.stack}\n`);
  }
  return { message: e.message, ...(e.path ? { path: e.path } : {}), extensions: { code } };
}

/// Runs one GraphQL request body; yields [HTTP status, reply envelope].
function runGraphql(schema, root, body, context) {
  let request;
  try {
    request = JSON.parse(body);
  } catch {
    return [400, envelope(400, null, [{ message: 'The request body is not JSON' }])];
  }
  if (!request || typeof request !== 'object' || typeof request.query !== 'string') {
    return [400, envelope(400, null, [{ message: 'The request has no "query" text' }])];
  }
  const variables = request.variables ?? {};
  if (typeof variables !== 'object' || Array.isArray(variables)) {
    return [400, envelope(400, null, [{ message: '"variables" is not an object' }])];
  }
  let document;
  try {
    document = parse(request.query, { maxTokens: MAX_TOKENS });
  } catch (e) {
    return [400, envelope(400, null, [{ message: e.message }])];
  }
  // The schema has no cycles, so a valid document cannot nest without bound.
  const invalid = validate(schema, document, undefined, { maxErrors: 20 });
  if (invalid.length) return [400, envelope(400, null, invalid.map((e) => ({ message: e.message })))];
  const result = execute({
    schema,
    document,
    rootValue: root,
    contextValue: context,
    variableValues: variables,
    operationName: request.operationName ?? undefined,
  });
  if (!('data' in result)) return [400, envelope(400, null, result.errors.map(errorOf))];
  if (result.errors && result.errors.length) {
    const errors = result.errors.map(errorOf);
    return [200, envelope(errors[0].extensions.code, result.data, errors)];
  }
  return [200, envelope(0, result.data)];
}

function readBody(req, limit) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > limit) {
        reject(new ShopError(413, 'The request body is too large'));
        req.destroy();
      } else chunks.push(chunk);
    });
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

const bearer = (req) => {
  const m = /^Bearer\s+(\S+)$/i.exec(req.headers.authorization || '');
  return m ? m[1] : '';
};

/// Starts a server; yields {url, settings, store, close()}. Port 0 picks a free one.
async function startServer({ port = 0, dataDir, packagesDir, catalogueFile } = {}) {
  if (!dataDir) throw new Error('a data folder is needed');
  const seed = JSON.parse(fs.readFileSync(catalogueFile || path.join(__dirname, 'catalogue.json'), 'utf8'));
  const packages = packagesDir || path.join(dataDir, 'packages');
  writePackages(seed, packages);
  const store = new Store(dataDir);
  const catalogue = new Catalogue(seed);
  const shop = new Shop(store, catalogue);
  const schema = loadSchema();
  const root = makeRoot({ store, catalogue, shop, packagesDir: packages });
  const faults = new Faults();
  let base = '';
  const content = contentRoutes({ store, catalogue, shop, packagesDir: packages, baseUrl: () => base });

  const server = http.createServer(async (req, res) => {
    res.send = (status, headers, body) => faults.send(res, status, headers, body);
    const url = new URL(req.url, 'http://local');
    try {
      if (url.pathname.startsWith('/__control/')) {
        // A JSON content type makes a browser ask first, so no web page can steer the server.
        if (req.method !== 'GET' && !/^application\/json/.test(req.headers['content-type'] || '')) {
          return res.send(415, { 'Content-Type': 'text/plain' }, 'Control requests are JSON');
        }
        const body = req.method === 'POST' ? await readBody(req, MAX_BODY) : '';
        return faults.control(req.method, url.pathname, body, store, res);
      }
      if (!faults.apply(url.pathname, req, res)) return;
      if (/^\/([A-Za-z0-9_-]+\/)?graphql$/.test(url.pathname)) {
        if (req.method !== 'POST') return res.send(405, { Allow: 'POST' }, 'POST a GraphQL request here');
        const body = await readBody(req, MAX_BODY);
        const context = { user: store.authenticate(bearer(req)), baseUrl: base };
        const [status, reply] = runGraphql(schema, root, body, context);
        return res.send(status, { 'Content-Type': 'application/json; charset=utf-8' }, JSON.stringify(reply));
      }
      const body = req.method === 'POST' ? await readBody(req, 64 * 1024) : '';
      if (await content(req, url, body, res)) return;
      res.send(404, { 'Content-Type': 'text/plain; charset=utf-8' }, 'Not found');
    } catch (e) {
      const status = e instanceof ShopError ? e.code : 500;
      if (!(e instanceof ShopError)) process.stderr.write(`storefront: ${e.stack}\n`);
      if (!res.headersSent) res.send(status, { 'Content-Type': 'application/json; charset=utf-8' }, JSON.stringify(envelope(status, null, [{ message: e.message }])));
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, HOST, resolve);
  });
  base = `http://${HOST}:${server.address().port}`;
  catalogue.baseUrl = base;
  return {
    url: base,
    settings: settingsFor(base),
    store,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}

module.exports = { startServer, settingsFor, runGraphql };

if (require.main === module) {
  const args = process.argv.slice(2);
  const value = (name) => {
    const at = args.indexOf(name);
    return at >= 0 ? args[at + 1] : undefined;
  };
  const port = Number(value('--port') ?? 8787);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    process.stderr.write('storefront: --port takes a number from 0 to 65535\n');
    process.exit(2);
  }
  if (args.includes('--print-settings')) {
    if (port === 0) {
      process.stderr.write('storefront: --print-settings needs a fixed --port (or use --write-settings FILE)\n');
      process.exit(2);
    }
    process.stdout.write(`${JSON.stringify(settingsFor(`http://${HOST}:${port}`), null, 2)}\n`);
    process.exit(0);
  }
  const dataDir = value('--data');
  if (!dataDir) {
    process.stderr.write('usage: server.js --data DIR [--port N] [--packages DIR] [--catalogue FILE] [--write-settings FILE] [--exit-with-stdin]\n');
    process.exit(2);
  }
  startServer({ port, dataDir, packagesDir: value('--packages'), catalogueFile: value('--catalogue') }).then(
    (running) => {
      const settingsFile = value('--write-settings');
      if (settingsFile) {
        // Written beside it and renamed, so whoever waits for the file never reads half of it.
        const partial = `${settingsFile}.${process.pid}.part`;
        fs.writeFileSync(partial, `${JSON.stringify(running.settings, null, 2)}\n`);
        fs.renameSync(partial, settingsFile);
      }
      process.stdout.write(`listening on ${running.url}\n`);
      const stop = () => running.close().then(() => process.exit(0));
      process.on('SIGINT', stop);
      process.on('SIGTERM', stop);
      // A test that starts the server passes this, so a test that crashes leaves no
      // server behind holding its output open.
      if (args.includes('--exit-with-stdin')) {
        process.stdin.on('end', stop);
        process.stdin.resume();
      }
    },
    (e) => {
      process.stderr.write(`storefront: ${e.message}\n`);
      process.exit(1);
    },
  );
}
