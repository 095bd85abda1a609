'use strict';
// The storefront's kept data: accounts, sessions and everything users do,
// in one JSON file in the data folder. Every change is written beside the
// file, flushed and renamed over it, so a crash never leaves half a file.
//
// Passwords are kept as salted scrypt hashes and tokens only as SHA-256
// digests: the file alone never lets anyone sign in.

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const ACCESS_TTL = 2 * 3600; // the client refreshes after one hour
const REFRESH_TTL = 30 * 24 * 3600;
const MAIL_TTL = 24 * 3600;
const MAX_FAILURES = 5;
const LOCK_SECONDS = 15 * 60;
const TOO_MANY_ATTEMPTS =
  'TOO_MANY_ATTEMPTS_TRY_LATER : Access to this account has been temporarily disabled due to many failed login ' +
  'attempts. You can immediately restore it by resetting your password or you can try again later.';

/// A refusal that reaches the client as the reply's error message.
class ShopError extends Error {
  constructor(code, message) {
    super(message);
    this.code = code;
  }
}

const digest = (text) => crypto.createHash('sha256').update(text).digest('hex');
const randomToken = () => crypto.randomBytes(32).toString('base64url');

function hashPassword(password) {
  const salt = crypto.randomBytes(16);
  const hash = crypto.scryptSync(password, salt, 32);
  return `scrypt$${salt.toString('base64')}$${hash.toString('base64')}`;
}

function passwordMatches(password, stored) {
  const [scheme, salt, hash] = String(stored).split('$');
  if (scheme !== 'scrypt' || !salt || !hash) return false;
  const expected = Buffer.from(hash, 'base64');
  const actual = crypto.scryptSync(password, Buffer.from(salt, 'base64'), expected.length);
  return crypto.timingSafeEqual(actual, expected);
}

function emptyState() {
  return {
    nextId: 1,
    secret: crypto.randomBytes(32).toString('hex'),
    users: [],
    sessions: [],
    carts: [],
    checkouts: [],
    orders: [],
    wishlists: [],
    comments: [],
    recharges: [],
    playtimes: [],
    mails: [],
  };
}

class Store {
  /// Opens (or starts) the data file in `dataDir`. A file that is not ours
  /// is refused rather than overwritten.
  constructor(dataDir) {
    fs.mkdirSync(dataDir, { recursive: true });
    this.dataDir = dataDir;
    this.file = path.join(dataDir, 'storefront.json');
    this.clockOffset = 0;
    if (fs.existsSync(this.file)) {
      const state = JSON.parse(fs.readFileSync(this.file, 'utf8'));
      if (!state || typeof state !== 'object' || !Array.isArray(state.users)) {
        throw new Error(`${this.file} does not hold storefront data`);
      }
      this.state = { ...emptyState(), ...state };
    } else {
      this.state = emptyState();
      this.save();
    }
  }

  save() {
    const temp = `${this.file}.${process.pid}.tmp`;
    const fd = fs.openSync(temp, 'w', 0o600);
    try {
      fs.writeSync(fd, JSON.stringify(this.state, null, 1));
      fs.fsyncSync(fd);
    } finally {
      fs.closeSync(fd);
    }
    fs.renameSync(temp, this.file);
  }

  /// The server's clock in milliseconds; tests move it with `advance`.
  now() {
    return Date.now() + this.clockOffset * 1000;
  }

  iso() {
    return new Date(this.now()).toISOString();
  }

  advance(seconds) {
    this.clockOffset += seconds;
  }

  nextId() {
    return this.state.nextId++;
  }

  get secret() {
    return this.state.secret;
  }

  // Accounts ---------------------------------------------------------------

  findUserByEmail(email) {
    const wanted = String(email).trim().toLowerCase();
    return this.state.users.find((u) => u.email === wanted);
  }

  findUser(uuid) {
    return this.state.users.find((u) => u.uuid === uuid);
  }

  createUser(email, password, lang, register) {
    const address = String(email).trim().toLowerCase();
    if (!/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(address)) throw new ShopError(400, 'INVALID_EMAIL');
    if (String(password).length < 6) throw new ShopError(400, 'WEAK_PASSWORD : Password should be at least 6 characters');
    if (this.findUserByEmail(address)) throw new ShopError(409, 'EMAIL_EXISTS');
    const now = this.iso();
    const user = {
      uuid: crypto.randomUUID(),
      email: address,
      password: hashPassword(String(password)),
      firebase_uid: crypto.randomBytes(14).toString('hex'),
      country: '',
      lang: lang || 'en-US',
      auth: { role: ['player'] },
      social: {},
      profile: {
        nickname: { show: 'always', type: 'string', value: address.split('@')[0] },
        head: { show: 'hide', type: 'img', value: '' },
      },
      metadata: [],
      register: register ? { ...register, created_at: now, updated_at: now } : null,
      email_verified: false,
      failures: 0,
      lockedUntil: 0,
      created_at: now,
      updated_at: now,
      account: { uuid: crypto.randomUUID(), type: 'quillocoin', balance: 0, deposit: 0, consume: 0, created_at: now, updated_at: now },
    };
    this.state.users.push(user);
    this.save();
    return user;
  }

  /// Checks a password; five failures in a row lock the account for a while.
  checkPassword(email, password) {
    const user = this.findUserByEmail(email);
    if (!user) throw new ShopError(404, 'EMAIL_NOT_FOUND');
    if (user.lockedUntil > this.now()) throw new ShopError(429, TOO_MANY_ATTEMPTS);
    if (!passwordMatches(String(password), user.password)) {
      user.failures += 1;
      if (user.failures >= MAX_FAILURES) {
        user.failures = 0;
        user.lockedUntil = this.now() + LOCK_SECONDS * 1000;
      }
      this.save();
      throw new ShopError(401, 'INVALID_PASSWORD');
    }
    user.failures = 0;
    return user;
  }

  // Sessions ---------------------------------------------------------------

  /// Starts a session; the plain tokens exist only in the reply.
  openSession(user) {
    const access = randomToken();
    const refresh = randomToken();
    const now = this.now();
    this.state.sessions.push({
      user: user.uuid,
      access: digest(access),
      accessExpires: now + ACCESS_TTL * 1000,
      refresh: digest(refresh),
      refreshExpires: now + REFRESH_TTL * 1000,
    });
    this.dropExpiredSessions();
    this.save();
    return { access_token: access, refresh_token: refresh, expires_in: ACCESS_TTL };
  }

  /// The user an access token belongs to, or null for a missing, unknown or expired token.
  authenticate(token) {
    if (!token) return null;
    const wanted = digest(token);
    const session = this.state.sessions.find((s) => s.access === wanted);
    if (!session || session.accessExpires <= this.now()) return null;
    return this.findUser(session.user) || null;
  }

  /// Trades a refresh token for new tokens; the old pair stops working.
  refreshSession(refreshToken) {
    const wanted = digest(String(refreshToken));
    const session = this.state.sessions.find((s) => s.refresh === wanted);
    if (!session) throw new ShopError(401, 'INVALID_REFRESH_TOKEN');
    if (session.refreshExpires <= this.now()) throw new ShopError(401, 'TOKEN_EXPIRED');
    const user = this.findUser(session.user);
    this.state.sessions = this.state.sessions.filter((s) => s !== session);
    if (!user) throw new ShopError(401, 'USER_NOT_FOUND');
    return this.openSession(user);
  }

  dropExpiredSessions() {
    const now = this.now();
    this.state.sessions = this.state.sessions.filter((s) => s.refreshExpires > now);
  }

  // Mail -------------------------------------------------------------------

  /// Sends a mail by writing it into the outbox folder of the data folder,
  /// the local stand-in for a mailbox. The link's one-time code is kept here
  /// only as a digest.
  sendMail(user, kind, link, lang) {
    const code = randomToken();
    const at = this.iso();
    this.state.mails.push({ to: user.email, kind, lang: lang || user.lang, code: digest(code), at });
    this.save();
    const outbox = path.join(this.dataDir, 'outbox');
    fs.mkdirSync(outbox, { recursive: true, mode: 0o700 });
    const text = `To: ${user.email}\nSubject: ${kind === 'verify' ? 'Confirm your e-mail' : 'Reset your password'}\n\n${link}${encodeURIComponent(code)}\n`;
    fs.writeFileSync(path.join(outbox, `${at.replace(/[:.]/g, '-')}-${this.nextId()}-${kind}.txt`), text, { mode: 0o600 });
    return code;
  }

  /// Uses a one-time mail code of the given kind; yields its user or null.
  useMailCode(kind, code) {
    const wanted = digest(String(code));
    const fresh = (m) => Date.parse(m.at) + MAIL_TTL * 1000 > this.now();
    const mail = this.state.mails.find((m) => m.kind === kind && m.code === wanted && !m.used && fresh(m));
    const user = mail && this.findUserByEmail(mail.to);
    if (!user) return null;
    mail.used = true;
    this.save();
    return user;
  }

  resetPassword(user, password) {
    if (String(password).length < 6) throw new ShopError(400, 'WEAK_PASSWORD : Password should be at least 6 characters');
    user.password = hashPassword(String(password));
    user.lockedUntil = 0;
    user.failures = 0;
    this.state.sessions = this.state.sessions.filter((s) => s.user !== user.uuid);
    this.save();
  }
}

module.exports = { Store, ShopError, ACCESS_TTL, TOO_MANY_ATTEMPTS };
