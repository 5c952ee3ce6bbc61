// SMTP ports. The port object holds the settings (scheme, host, port-id,
// user, pass, data, state, __port, __smtp, __sock, starttls); the session
// itself lives in a table of this interpreter, and __sock is only the key of
// the port's row in it (-1 without a session). A key is honoured only when
// its row belongs to the same port object, so a script that changes __sock
// can never reach another port's connection; the port then simply gets a new
// session. __smtp is true for plain SMTP and the word smtps for implicit TLS.
#include "net/smtp_port.h"
#include <memory>
#include <string>
#include <vector>
#include "core/context.h"
#include "core/error.h"
#include "core/gc.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/object.h"
#include "net/connection.h"
#include "net/smtp_session.h"
#include "net/url_parts.h"
#include "text/mold.h"

namespace net {
using core::Type;
using core::Value;

namespace {

constexpr int kSmtpPort = 25;
constexpr int kSmtpsPort = 465;
constexpr int kMessageValues = 3;  // sender, recipients, message

// The session table. The owners are kept where the collector sees them, so
// a port with an open session stays alive and its key cannot pass to a new
// object that happens to reuse its storage.
core::GcVector<Value> gOwners;
std::vector<std::unique_ptr<SmtpSession>> gSessions;

bool spellingIs(const Value& v, const char* name) {
  return (v.type == Type::Word || v.type == Type::LitWord) && v.u.word.sym->canon == core::intern(name)->canon;
}

// A setting's text: the text of a string-like value or a word's spelling;
// anything else is empty.
std::string settingText(const Value* v) {
  if (!v) return "";
  if (core::isAnyString(v->type)) return std::string(core::textOf(*v));
  if (v->type == Type::Word || v->type == Type::LitWord) return std::string(v->u.word.sym->view());
  return "";
}

// The value after the set-word name in a spec block, or null.
const Value* specValue(const Value& spec, const char* name) {
  const core::Symbol* wanted = core::intern(name)->canon;
  const Value* cell = core::blockAt(spec);
  for (int32_t i = 0, n = core::seriesRemaining(spec); i + 1 < n; i++)
    if (cell[i].type == Type::SetWord && cell[i].u.word.sym->canon == wanted) return &cell[i + 1];
  return nullptr;
}

// The value at a path of object fields from system, or null.
const Value* systemSetting(std::initializer_list<const char*> path) {
  const Value* v = eval::globalValue("system");
  for (const char* name : path) {
    if (!v || v->type != Type::Object) return nullptr;
    v = core::findValue(v->u.context, core::intern(name));
  }
  return v;
}

Value textOrNone(const std::string& text) { return text.empty() ? core::makeNone() : core::makeString(text); }

Value* portField(const Value& port, const char* name) { return core::findValue(port.u.context, core::intern(name)); }

std::string portText(const Value& port, const char* name) { return settingText(portField(port, name)); }

bool isImplicitTls(const Value& port) {
  const Value* mode = portField(port, "__smtp");
  return mode && spellingIs(*mode, "smtps");
}

// The port's session, when its key checks out.
SmtpSession* sessionOf(const Value& port) {
  const Value* key = portField(port, "__sock");
  if (!key || key->type != Type::Integer || key->u.i < 0 || key->u.i >= (int64_t)gSessions.size()) return nullptr;
  size_t row = (size_t)key->u.i;
  return gSessions[row] && gOwners[row].u.context == port.u.context ? gSessions[row].get() : nullptr;
}

void setKey(const Value& port, int64_t key) { core::putEntry(port.u.context, "__sock", core::makeInteger(key)); }

// Drops every session row the port owns (one a script may have orphaned by
// changing the key included) and marks the port as without a session.
void dropSessions(const Value& port, bool sendQuit) {
  for (size_t row = 0; row < gSessions.size(); row++) {
    if (!gSessions[row] || gOwners[row].u.context != port.u.context) continue;
    if (sendQuit) gSessions[row]->quit();
    gSessions[row].reset();
    gOwners[row] = core::makeNone();
  }
  setKey(port, -1);
}

SmtpSettings settingsOf(const Value& port) {
  SmtpSettings s;
  s.host = portText(port, "host");
  const Value* id = portField(port, "port-id");
  s.port = id && id->type == Type::Integer && id->u.i > 0 && id->u.i < 65536 ? (int)id->u.i : 0;
  s.user = portText(port, "user");
  s.password = portText(port, "pass");
  s.implicitTls = isImplicitTls(port);
  const Value* starttls = portField(port, "starttls");
  s.startTls = starttls && core::isTrue(*starttls);
  return s;
}

// Opens a session for the port and files it under a new key.
SmtpSession* openSession(const Value& port) {
  dropSessions(port, true);
  std::unique_ptr<SmtpSession> session = SmtpSession::open(settingsOf(port));
  if (!session) core::raiseError("cannot-open", core::gcStrdup(portText(port, "host").c_str()));
  size_t row = 0;
  while (row < gSessions.size() && gSessions[row]) row++;
  if (row == gSessions.size()) {
    gSessions.emplace_back();
    gOwners.push_back(core::makeNone());
  }
  gSessions[row] = std::move(session);
  gOwners[row] = port;
  setKey(port, (int64_t)row);
  return gSessions[row].get();
}

// An address for MAIL FROM or RCPT TO; raises invalid-arg when it could end
// the command early or would make it too long.
std::string checkedAddress(std::string text, const char* role) {
  if (breaksCommandLine(text) || text.size() > kMaxCommandLine - 16) core::raiseError("invalid-arg", role);
  return text;
}

std::vector<std::string> recipientsOf(const Value& v) {
  std::vector<std::string> list;
  if (v.type == Type::String || v.type == Type::Email) list.push_back(checkedAddress(settingText(&v), "smtp recipient"));
  if (v.type != Type::Block) return list;
  const Value* cell = core::blockAt(v);
  for (int32_t i = 0, n = core::seriesRemaining(v); i < n; i++) {
    Type t = cell[i].type;
    if (t == Type::String || t == Type::File || t == Type::Url || t == Type::Email)
      list.push_back(checkedAddress(settingText(&cell[i]), "smtp recipient"));
  }
  return list;
}

// The bytes of a message: a text's characters, a binary's bytes, the formed
// text of anything else.
std::string messageBytes(const Value& v) {
  if (v.type == Type::Binary) return std::string(core::textOf(v));
  if (core::isAnyString(v.type) || v.type == Type::Word || v.type == Type::LitWord) return settingText(&v);
  return text::formText(v);
}

// Header lines from a block of name/value pairs (names as words, set-words
// or texts; values formed; none values left out), one "Name: value" a line
// and an empty line after them. A name or value that could start a header
// line of its own, or a name that is not one word, raises invalid-arg.
std::string headerLines(const Value& fields) {
  std::string out;
  const Value* cell = core::blockAt(fields);
  for (int32_t i = 0, n = core::seriesRemaining(fields); i + 1 < n; i += 2) {
    if (cell[i + 1].type == Type::None) continue;
    std::string name = cell[i].type == Type::SetWord ? std::string(cell[i].u.word.sym->view()) : settingText(&cell[i]);
    std::string value = messageBytes(cell[i + 1]);
    if (name.empty() || name.find_first_of(std::string_view(": \t\r\n\0", 6)) != std::string::npos)
      core::raiseError("invalid-arg", "smtp header name");
    if (breaksCommandLine(value)) core::raiseError("invalid-arg", core::gcStrdup(("smtp header " + name).c_str()));
    out.append(name).append(": ").append(value).append("\n");
  }
  return out + "\n";
}

}  // namespace

bool isSmtpSpec(const Value& spec) {
  if (spec.type != Type::Block) return false;
  const Value* scheme = specValue(spec, "scheme");
  return scheme && (spellingIs(*scheme, "smtp") || spellingIs(*scheme, "esmtp") || spellingIs(*scheme, "smtps"));
}

Value openSmtpPort(const Value& spec) {
  const Value* scheme = specValue(spec, "scheme");
  bool implicitTls = spellingIs(*scheme, "smtps");
  const Value* host = specValue(spec, "host");
  if (!host) {
    host = systemSetting({"schemes", "default", "host"});
    if (!host || host->type == Type::None) host = systemSetting({"network", "smtp"});
  }
  const Value* id = specValue(spec, "port-id");
  if (!id || id->type != Type::Integer) id = systemSetting({"schemes", implicitTls ? "smtps" : "esmtp", "port-id"});
  int64_t port = id && id->type == Type::Integer ? id->u.i : implicitTls ? kSmtpsPort : kSmtpPort;
  const Value* user = specValue(spec, "user");
  if (!user) user = systemSetting({"schemes", "esmtp", "user"});
  const Value* pass = specValue(spec, "pass");
  if (!pass) pass = systemSetting({"schemes", "esmtp", "pass"});
  const Value* starttls = specValue(spec, "starttls");
  bool wantsStartTls = starttls && (core::isTrue(*starttls) && (starttls->type == Type::Logic || spellingIs(*starttls, "true")));

  core::Context* ctx = core::newContext(eval::gEval.global, 12);
  auto put = [ctx](const char* name, const Value& v) { core::appendEntry(ctx, core::intern(name), v); };
  put("scheme", core::makeWordSym(Type::Word, scheme->u.word.sym));
  put("host", textOrNone(settingText(host)));
  put("port-id", core::makeInteger(port));
  put("user", textOrNone(settingText(user)));
  put("pass", textOrNone(settingText(pass)));
  put("data", core::makeNone());
  put("state", core::makeNone());
  put("__port", core::makeLogic(true));
  put("__smtp", implicitTls ? core::makeWord(Type::Word, "smtps") : core::makeLogic(true));
  put("__sock", core::makeInteger(-1));
  put("starttls", core::makeLogic(wantsStartTls));
  return core::makeObject(ctx);
}

bool isSmtpPort(const Value& port) {
  if (!eval::isPortObject(port)) return false;
  const Value* mode = portField(port, "__smtp");
  return mode && ((mode->type == Type::Logic && mode->u.flag) || spellingIs(*mode, "smtps"));
}

void insertIntoSmtpPort(Value& out, const Value& port, const Value& value) {
  if (value.type != Type::Block || core::seriesRemaining(value) < kMessageValues)
    core::raiseError("invalid-arg", "smtp message");
  const Value* cell = core::blockAt(value);
  std::string sender = checkedAddress(settingText(&cell[0]), "smtp sender");
  std::vector<std::string> recipients = recipientsOf(cell[1]);
  std::string message = messageBytes(cell[2]);
  // A fourth value, a block of header fields, goes before the message.
  if (core::seriesRemaining(value) > kMessageValues && cell[3].type == Type::Block)
    message = headerLines(cell[3]) + message;

  SmtpSession* session = sessionOf(port);
  bool reused = session != nullptr;
  if (!session) session = openSession(port);
  SmtpOutcome outcome = session->send(sender, recipients, message);
  if (outcome == SmtpOutcome::LostBeforeMail && reused) {
    // The server may have closed an idle session: one fresh attempt.
    session = openSession(port);
    outcome = session->send(sender, recipients, message);
  }
  if (outcome != SmtpOutcome::Sent) {
    dropSessions(port, true);
    core::raiseError("cannot-open", core::gcStrdup(portText(port, "host").c_str()));
  }
  out = port;
}

void closeSmtpPort(const Value& port) {
  if (sessionOf(port)) dropSessions(port, true);
}

}  // namespace net
