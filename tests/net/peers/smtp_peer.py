"""SMTP test server (aiosmtpd) for the network tests.

Three listeners on 127.0.0.1: plain SMTP with AUTH (user "tester", password
"p@ss"), the same offering STARTTLS, and SMTPS (TLS from the first byte),
plus plain SMTP on ::1. Every message accepted is written to the spool
directory as NNNN.eml: "MAIL FROM", each "RCPT TO" and the data as received
(after the server has undone dot-stuffing).
Usage: smtp_peer.py SPOOL CERT KEY PORTFILE; PORTFILE gets
"smtp4 N smtp6 N smtptls N smtps N".
"""
import itertools
import os
import socket
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, SMTP

counter = itertools.count(1)
lock = threading.Lock()


class Spool:
    def __init__(self, directory):
        self.directory = directory

    async def handle_DATA(self, server, session, envelope):
        with lock:
            name = os.path.join(self.directory, "%04d.eml" % next(counter))
        head = "MAIL FROM:%s\n" % envelope.mail_from + "".join("RCPT TO:%s\n" % r for r in envelope.rcpt_tos)
        with open(name + ".tmp", "wb") as f:
            f.write(head.encode() + b"\n" + envelope.original_content)
        os.rename(name + ".tmp", name)
        return "250 stored"


def authenticate(server, session, envelope, mechanism, data):
    ok = data.login == b"tester" and data.password == b"p@ss"
    return AuthResult(success=ok)


def free_port(host):
    family = socket.AF_INET6 if ":" in host else socket.AF_INET
    with socket.socket(family) as s:
        s.bind((host, 0))
        return s.getsockname()[1]


class Listener(Controller):
    def __init__(self, handler, host, tls_context=None, starttls=False):
        self.tls = tls_context if starttls else None
        super().__init__(handler, hostname=host, port=free_port(host), ssl_context=None if starttls else tls_context)

    def factory(self):
        return SMTP(self.handler, authenticator=authenticate, auth_require_tls=False,
                    tls_context=self.tls, require_starttls=False, hostname="plexa-test")


def main():
    spool, cert, key, portfile = sys.argv[1:5]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    handler = Spool(spool)
    listeners = {
        "smtp4": Listener(handler, "127.0.0.1"),
        "smtp6": Listener(handler, "::1"),
        "smtptls": Listener(handler, "127.0.0.1", context, starttls=True),
        "smtps": Listener(handler, "127.0.0.1", context),
    }
    for l in listeners.values():
        l.start()
    with open(portfile + ".tmp", "w") as f:
        f.write(" ".join(f"{name} {l.port}" for name, l in listeners.items()) + "\n")
    os.rename(portfile + ".tmp", portfile)
    threading.Event().wait()


main()
