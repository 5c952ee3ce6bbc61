"""FTP test server (pyftpdlib) for the network tests.

One tree served three ways: on 127.0.0.1 and on ::1, and on 127.0.0.1 with
PASV replies that name 127.0.0.2 (a client must take only the port from
them). Users: anonymous (read only) and "tester" with password "p@ss".
Usage: ftp_peer.py ROOT PORTFILE; PORTFILE gets "ftp4 N ftp6 N ftpmasq N".
"""
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def make_handler(root, masquerade=None):
    authorizer = DummyAuthorizer()
    authorizer.add_user("tester", "p@ss", root, perm="elradfmwMT")
    authorizer.add_anonymous(root)
    handler = type("Handler", (FTPHandler,), {})
    handler.authorizer = authorizer
    handler.banner = "plexa test ftp ready"
    if masquerade:
        handler.masquerade_address = masquerade
    return handler


def main():
    root, portfile = sys.argv[1:3]
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    servers = {
        "ftp4": FTPServer(("127.0.0.1", 0), make_handler(root)),
        "ftp6": FTPServer(("::1", 0), make_handler(root)),
        "ftpmasq": FTPServer(("127.0.0.1", 0), make_handler(root, "127.0.0.2")),
    }
    with open(portfile + ".tmp", "w") as f:
        f.write(" ".join(f"{name} {s.address[1]}" for name, s in servers.items()) + "\n")
    os.rename(portfile + ".tmp", portfile)
    # The servers share one event loop; serving one serves them all.
    servers["ftp4"].serve_forever()


main()
