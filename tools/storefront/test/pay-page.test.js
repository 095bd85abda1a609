'use strict';
// The pay page's own script, run against a small stand-in for the browser:
// it reads the envelope from the raw query (a literal '+' of the Base64 text
// stays a '+') and posts it back unchanged.

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { b64 } = require('../test-support/helpers');

const SCRIPT = /<script>([\s\S]*)<\/script>/.exec(fs.readFileSync(path.join(__dirname, '..', 'pay.html'), 'utf8'))[1];

function openPage(search, reply) {
  const elements = new Map();
  const element = (id) => {
    if (!elements.has(id)) {
      elements.set(id, { id, textContent: '', hidden: true, children: [], append(...c) { this.children.push(...c); }, querySelector: () => element(`${id} body`) });
    }
    return elements.get(id);
  };
  const posted = [];
  const window = {
    location: { search },
    document: { getElementById: element, createElement: (tag) => ({ tag, textContent: '', append() {} }) },
    atob: (t) => Buffer.from(t, 'base64').toString('latin1'),
    TextDecoder,
    Uint8Array,
    fetch: async (where, init) => {
      posted.push({ where, body: JSON.parse(init.body) });
      return { ok: true, status: 200, json: async () => reply };
    },
  };
  vm.runInNewContext(SCRIPT, window);
  return { element, posted };
}

test('the pay page shows the top-up and posts the envelope back as it came', async () => {
  const envelope = {
    credential: { token: 'tok' },
    action: 'rechargeAccount',
    payload: { provider_key: 'localcard', payment_provider_id: 1, method: 'card', currency_id: 'TWD', pay_amount: 320.0, amount: 10.0, return_url: 'http://127.0.0.1/web', note: '~~~???' },
  };
  const data = b64(envelope);
  assert.match(data, /\+/);
  for (const search of [`?data=${data}`, `?data=${encodeURIComponent(data)}`]) {
    const page = openPage(search, { balance: 10 });
    const pay = page.element('pay');
    assert.equal(pay.hidden, false);
    await pay.onclick();
    assert.deepEqual(page.posted, [{ where: '/pay/confirm', body: { data } }]);
    assert.equal(page.element('result').textContent, 'Paid. Your balance is 10 quillocoin.');
    assert.equal(page.element('back').href, 'http://127.0.0.1/web');
  }
  const broken = openPage('?data=!!!', {});
  assert.equal(broken.element('result').textContent, 'This payment link is not readable.');
  const script = openPage(`?data=${b64({ ...envelope, payload: { ...envelope.payload, return_url: 'javascript:alert(1)' } })}`, {});
  assert.equal(script.element('back').hidden, true);
});
