'use strict';
// Injected faults reach exactly the requests they name, and only as many as
// they are counted for.

const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('net');
const { boot } = require('../test-support/helpers');

const QUERY = JSON.stringify({ query: 'query { getConfig { env } }', variables: {} });

/// Sends one raw request; yields everything the server wrote before it closed.
function raw(url, request) {
  const { port } = new URL(url);
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1', () => socket.end(request));
    const chunks = [];
    socket.on('data', (c) => chunks.push(c));
    socket.on('close', () => resolve(Buffer.concat(chunks).toString('latin1')));
    socket.on('error', reject);
  });
}

test('status, drop and cut faults hit the next matching requests only', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  const graphql = (where = '/graphql') => fetch(s.url + where, { method: 'POST', body: QUERY });

  await s.control('fault', { mode: 'status', status: 503, count: 2, path: '/edge2/graphql' });
  assert.equal((await graphql()).status, 200);
  for (let i = 0; i < 2; i++) {
    const reply = await graphql('/edge2/graphql');
    assert.equal(reply.status, 503);
    assert.equal((await reply.json()).code, 503);
  }
  assert.equal((await graphql('/edge2/graphql')).status, 200);

  await s.control('fault', { mode: 'status', status: 400, body: 'not json', path: '/graphql' });
  const plain = await graphql();
  assert.equal(plain.status, 400);
  assert.equal(await plain.text(), 'not json');

  await s.control('fault', { mode: 'drop', path: '/graphql' });
  await assert.rejects(graphql());
  assert.equal((await graphql()).status, 200);

  await s.control('fault', { mode: 'cut', path: '/cdn/packages/' });
  const cut = await raw(s.url, 'GET /cdn/packages/Trial_1.ab HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n');
  const [head, body] = cut.split('\r\n\r\n');
  const length = Number(/content-length: (\d+)/i.exec(head)[1]);
  assert.ok(body.length > 0 && body.length < length, `${body.length} of ${length}`);
  const whole = await fetch(`${s.url}/cdn/packages/Trial_1.ab`);
  assert.equal((await whole.arrayBuffer()).byteLength, length);

  assert.equal((await s.control('fault', { mode: 'sleep' })).status, 400);
});

test('a stalled request gets no answer while others are served', async (t) => {
  const s = await boot();
  t.after(() => s.close());
  await s.control('fault', { mode: 'stall', path: '/graphql' });
  const { port } = new URL(s.url);
  const socket = net.connect(port, '127.0.0.1');
  const received = [];
  socket.on('data', (c) => received.push(c));
  socket.write(`POST /graphql HTTP/1.1\r\nHost: x\r\nContent-Length: ${QUERY.length}\r\n\r\n${QUERY}`);
  // Ask until the server has taken the request in; each question is a round trip.
  let stalled = 0;
  for (let i = 0; i < 1000 && stalled === 0; i++) stalled = (await (await fetch(`${s.url}/__control/fault`)).json()).stalled;
  assert.equal(stalled, 1);
  assert.equal((await fetch(`${s.url}/graphql`, { method: 'POST', body: QUERY })).status, 200);
  assert.equal(received.length, 0);
  socket.destroy();
});
