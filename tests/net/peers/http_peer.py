"""HTTP and HTTPS test server for the network tests, on 127.0.0.1 and ::1.

Serves files from a directory plus a few routes that exercise the client:
  /echo...        the request line and headers as the body (what was sent)
  /status/404     an error page with status 404
  /redirect/N     N redirects, then the text "arrived"
  /to-ftp         a redirect to an ftp:// URL (must not be followed)
  /partial        announces more bytes than it sends, then closes
  /partial-large  announces 4 MB, sends 1 MB of it, then closes
  /chunked        a chunked body of 300000 digits "0123456789..." that also
                  carries a misleading Content-Length
  /stall          sends headers, then nothing for longer than the idle limit
  /empty          a 200 with an empty body
Usage: http_peer.py ROOT CERT KEY PORTFILE; PORTFILE gets
"http4 N http6 N https4 N" once all listen.
"""
import http.server
import socket
import ssl
import sys
import time
from announce import serve_and_announce


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path
        if path.startswith("/echo"):
            text = self.requestline + "\n" + "".join(f"{k}: {v}\n" for k, v in self.headers.items())
            self.reply(200, text.encode())
        elif path == "/status/404":
            self.reply(404, b"no such page")
        elif path.startswith("/redirect/"):
            n = int(path.split("/")[2])
            if n == 0:
                self.reply(200, b"arrived")
            else:
                self.reply(302, b"", [("Location", f"/redirect/{n - 1}")])
        elif path == "/to-ftp":
            self.reply(302, b"", [("Location", "ftp://127.0.0.1:1/file.txt")])
        elif path == "/partial":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"only part of it")
            self.wfile.flush()
            self.close_connection = True
        elif path == "/partial-large":
            self.send_response(200)
            self.send_header("Content-Length", str(4 << 20))
            self.end_headers()
            self.wfile.write(bytes(1 << 20))
            self.wfile.flush()
            self.close_connection = True
        elif path == "/chunked":
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.send_header("Content-Length", "1000")
            self.end_headers()
            piece = b"0123456789" * 10000
            for _ in range(3):
                self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
            self.wfile.write(b"0\r\n\r\n")
        elif path == "/stall":
            self.send_response(200)
            self.send_header("Content-Length", "10")
            self.end_headers()
            self.wfile.write(b"abc")
            self.wfile.flush()
            time.sleep(25)
            self.close_connection = True
        elif path == "/empty":
            self.reply(200, b"")
        else:
            super().do_GET()


class Server4(http.server.ThreadingHTTPServer):
    daemon_threads = True


class Server6(Server4):
    address_family = socket.AF_INET6


def main():
    root, cert, key, portfile = sys.argv[1:5]

    def handler(*a, **k):
        return Handler(*a, directory=root, **k)

    servers = {"http4": Server4(("127.0.0.1", 0), handler), "http6": Server6(("::1", 0), handler)}
    https = Server4(("127.0.0.1", 0), handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    https.socket = context.wrap_socket(https.socket, server_side=True)
    servers["https4"] = https
    serve_and_announce(servers, portfile)


main()
