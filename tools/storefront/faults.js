'use strict';
// Injected faults and the other test controls of the local storefront.
//
//   POST   /__control/fault  {"mode": "stall"|"drop"|"status"|"cut", "status": 503,
//                             "count": 1, "path": "/graphql", "body": "..."}
//   GET    /__control/fault  the pending faults, and how many requests were stalled so far
//   DELETE /__control/fault  forgets every pending fault
//   POST   /__control/clock  {"advance": SECONDS} moves the server's clock on
//   POST   /__control/user   {"email", "password", "balance", "verified", "country"}
//
// A fault applies to the next `count` requests whose path starts with `path`
// (every path when it names none), in the order the faults were added:
// "stall" never answers, "drop" closes the connection at once, "status"
// answers with that status (and `body`, or an error envelope), and "cut"
// announces the whole length and then closes after half the body.

const MODES = new Set(['stall', 'drop', 'status', 'cut']);

const json = (res, status, value) =>
  res.send(status, { 'Content-Type': 'application/json; charset=utf-8' }, JSON.stringify(value));

class Faults {
  constructor() {
    this.pending = [];
    this.stalled = 0;
  }

  /// Applies the first matching fault; yields false when the request is taken care of.
  apply(pathname, req, res) {
    const fault = this.pending.find((f) => pathname.startsWith(f.path));
    if (!fault) return true;
    fault.count -= 1;
    if (fault.count <= 0) this.pending = this.pending.filter((f) => f !== fault);
    switch (fault.mode) {
      case 'stall':
        this.stalled += 1;
        req.resume();
        return false;
      case 'drop':
        req.socket.destroy();
        return false;
      case 'status': {
        const body = fault.body ?? JSON.stringify({ code: fault.status, data: null, errors: [{ message: `Injected status ${fault.status}` }] });
        res.send(fault.status, { 'Content-Type': 'application/json; charset=utf-8' }, body);
        return false;
      }
      default:
        res.cutShort = true;
        return true;
    }
  }

  /// Sends a whole reply, or half of it when the request is to be cut short.
  send(res, status, headers, body) {
    const bytes = Buffer.isBuffer(body) ? body : Buffer.from(String(body), 'utf8');
    res.writeHead(status, { ...headers, 'Content-Length': bytes.length, 'Cache-Control': 'no-store' });
    if (!res.cutShort) return res.end(bytes);
    res.write(bytes.subarray(0, Math.floor(bytes.length / 2)), () => res.socket.destroy());
  }

  control(method, pathname, body, store, res) {
    let request = {};
    if (body) {
      try {
        request = JSON.parse(body);
      } catch {
        return json(res, 400, { error: 'not JSON' });
      }
    }
    if (pathname === '/__control/fault' && method === 'POST') {
      if (!MODES.has(request.mode)) return json(res, 400, { error: `mode is one of ${[...MODES].join(', ')}` });
      const status = Number(request.status ?? 503);
      if (!Number.isInteger(status) || status < 100 || status > 599) return json(res, 400, { error: 'status is an HTTP status' });
      const count = Number(request.count ?? 1);
      this.pending.push({ mode: request.mode, status, count: count > 0 ? count : 1, path: request.path || '/', body: request.body });
      return json(res, 200, { pending: this.pending.length });
    }
    if (pathname === '/__control/fault' && method === 'GET') {
      return json(res, 200, { pending: this.pending, stalled: this.stalled });
    }
    if (pathname === '/__control/fault' && method === 'DELETE') {
      this.pending = [];
      return json(res, 200, { pending: 0 });
    }
    if (pathname === '/__control/clock' && method === 'POST') {
      const seconds = Number(request.advance);
      if (!Number.isFinite(seconds)) return json(res, 400, { error: 'advance takes seconds' });
      store.advance(seconds);
      return json(res, 200, { now: store.iso() });
    }
    if (pathname === '/__control/user' && method === 'POST') {
      const user = store.findUserByEmail(request.email || '') || store.createUser(request.email, request.password, request.lang);
      if (request.balance !== undefined) user.account.balance = Number(request.balance);
      if (request.verified !== undefined) user.email_verified = Boolean(request.verified);
      if (request.country !== undefined) user.country = String(request.country);
      store.save();
      return json(res, 200, { uuid: user.uuid, balance: user.account.balance });
    }
    return json(res, 404, { error: 'no such control' });
  }
}

module.exports = { Faults };
