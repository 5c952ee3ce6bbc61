"""Misbehaving servers for the failure paths of the network tests, each on
its own port on 127.0.0.1:
  silent     accepts and never says a word
  hugeline   greets with one 2 MiB line that has no end
  rogue-pop  a POP3 server whose user name picks the fault: "drop" closes in
             the middle of a message, "stall" stops answering after login,
             "ok" serves two messages (one with a leading-dot line), "many"
             announces 2500 messages and serves each one asked for,
             "vanish" closes (cleanly) when asked for the first message
  rogue-imap an IMAP server: user "deny" gets "a1 NO ... OK"; "big" gets
             literals of 33554431 and 33554432 bytes and then "after";
             "huge" gets a literal claiming 3000000000 bytes followed by what
             would read as a tagged OK; any other user gets a mailbox whose
             literals hold protocol-looking lines, an empty literal and a
             message announced as a literal that the connection then loses
             when the user is "drop", or that ends after the first message
             (a clean close) when the user is "vanish"
  rogue-ftp  an FTP server that resets the data connection of a STOR after a
             few bytes and still answers 226
  rogue-smtp an SMTP server that closes the connection after each message it
             accepts (as servers close idle sessions), and at once when the
             sender begins with "hangup"
  rogue-http an HTTP server announcing a body of 3000000000 bytes, of which it
             sends a few and then holds the connection open
  proxy      an HTTP proxy: a request for an absolute URL is answered with
             its request line as the body; CONNECT to 127.0.0.1 or ::1 is
             tunnelled there
Usage: rogue_peer.py PORTFILE.
"""
import socket
import socketserver
import struct
import sys
import threading
import time
from announce import serve_and_announce


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def lines(rfile):
    for raw in rfile:
        yield raw.rstrip(b"\r\n").decode("latin-1")


def reset(sock):
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    sock.close()


class LineServer(socketserver.StreamRequestHandler):
    """A handler that answers in text lines."""

    def send(self, text):
        self.wfile.write(text.encode() + b"\r\n")


class Silent(socketserver.StreamRequestHandler):
    def handle(self):
        time.sleep(30)


class HugeLine(socketserver.StreamRequestHandler):
    def handle(self):
        self.wfile.write(b"+OK " + b"x" * (2 << 20))
        time.sleep(30)


POP_MESSAGES = [b"Subject: one\r\n\r\nfirst\r\n", b"Subject: two\r\n\r\n..dotted\r\nlast\r\n"]


class Pop(LineServer):
    def handle(self):
        self.send("+OK rogue pop")
        user = ""
        for line in lines(self.rfile):
            verb, _, arg = line.partition(" ")
            verb = verb.upper()
            if verb == "USER":
                user = arg
                self.send("+OK")
            elif verb == "PASS":
                self.send("+OK")
                if user == "stall":
                    time.sleep(30)
                    return
            elif verb == "STAT":
                self.send("+OK %d 100" % (2500 if user == "many" else len(POP_MESSAGES)))
            elif verb == "RETR" and user == "vanish":
                return
            elif verb == "RETR" and user == "many":
                self.send("+OK\r\nmessage %s\r\n." % arg)
            elif verb == "RETR":
                self.send("+OK")
                if user == "drop":
                    self.wfile.write(b"Subject: cut\r\n\r\nhalf of it")
                    return
                self.wfile.write(POP_MESSAGES[int(arg) - 1] + b".\r\n")
            elif verb == "QUIT":
                self.send("+OK bye")
                return
            else:
                self.send("-ERR")


CAP = 33554431  # the largest IMAP literal the client keeps
IMAP_BODY = b"Subject: tricky\r\n\r\na3 OK this line is message text\r\n* 9 FETCH (BODY[] {5}\r\n"


class Imap(socketserver.StreamRequestHandler):
    def send(self, data):
        self.wfile.write(data if isinstance(data, bytes) else data.encode() + b"\r\n")

    def handle(self):
        self.send("* OK rogue imap")
        user = ""
        for line in lines(self.rfile):
            tag, _, rest = line.partition(" ")
            verb = rest.split(" ")[0].upper()
            if verb == "LOGIN":
                user = rest.split(" ")[1].strip('"')
                if user == "deny":
                    self.send(tag + " NO [AUTHENTICATIONFAILED] not OK")
                else:
                    self.send(tag + " OK logged in")
            elif verb == "SELECT":
                self.send("* 2 EXISTS")
                self.send(tag + " OK [READ-WRITE] selected")
            elif verb == "FETCH" and user == "big":
                for n, size in enumerate([CAP, CAP + 1], 1):
                    self.send(b"* %d FETCH (BODY[] {%d}\r\n" % (n, size) + b"m" * size + b")\r\n")
                self.send(b"* 3 FETCH (BODY[] {5}\r\nafter)\r\n")
                self.send(tag + " OK fetched")
            elif verb == "FETCH" and user == "huge":
                self.send(b"* 1 FETCH (BODY[] {3000000000}\r\n")
                self.send(tag + " OK fetched")
                time.sleep(30)
                return
            elif verb == "FETCH":
                self.send(b"* 1 FETCH (BODY[] {%d}\r\n" % len(IMAP_BODY) + IMAP_BODY + b")\r\n")
                if user == "drop":
                    self.send(b"* 2 FETCH (BODY[] {100}\r\nonly some")
                    return
                if user == "vanish":
                    return
                self.send(b"* 2 FETCH (BODY[] {0}\r\n)\r\n")
                self.send(tag + " OK fetched")
            elif verb == "LOGOUT":
                self.send("* BYE")
                self.send(tag + " OK")
                return
            else:
                self.send(tag + " BAD")


class FtpUpload(LineServer):
    def handle(self):
        self.send("220 rogue ftp")
        data = None
        for line in lines(self.rfile):
            verb = line.split(" ")[0].upper()
            if verb == "USER":
                self.send("331 password")
            elif verb == "PASS":
                self.send("230 in")
            elif verb == "TYPE":
                self.send("200 ok")
            elif verb == "PASV":
                data = socket.socket()
                data.bind(("127.0.0.1", 0))
                data.listen(1)
                port = data.getsockname()[1]
                self.send("227 Entering Passive Mode (127,0,0,1,%d,%d)" % (port // 256, port % 256))
            elif verb in ("STOR", "APPE"):
                self.send("150 go")
                conn, _ = data.accept()
                conn.recv(1000)
                reset(conn)
                time.sleep(0.5)
                self.send("226 transfer complete")
            elif verb == "QUIT":
                self.send("221 bye")
                return
            else:
                self.send("502 no")


class Smtp(LineServer):
    def handle(self):
        self.send("220 rogue smtp")
        for line in lines(self.rfile):
            verb = line.split(" ")[0].upper()
            if verb == "MAIL" and line[10:].startswith("<hangup"):
                return
            elif verb == "DATA":
                self.send("354 go on")
                for text in lines(self.rfile):
                    if text == ".":
                        break
                self.send("250 stored")
                return
            elif verb == "QUIT":
                self.send("221 bye")
                return
            else:
                self.send("250 ok")


class HugeBody(socketserver.StreamRequestHandler):
    def handle(self):
        self.rfile.readline()
        self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Length: 3000000000\r\n\r\nsome bytes")
        time.sleep(30)


def relay(source, target):
    try:
        while data := source.recv(65536):
            target.sendall(data)
    except OSError:
        pass
    finally:
        for s in (source, target):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Proxy(socketserver.StreamRequestHandler):
    def handle(self):
        request = self.rfile.readline().rstrip(b"\r\n")
        while self.rfile.readline() not in (b"\r\n", b"\n", b""):
            pass
        verb, target, _ = request.split(b" ")
        if verb != b"CONNECT":
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(request) + request)
            return
        host, _, port = target.rpartition(b":")
        if host.strip(b"[]") not in (b"127.0.0.1", b"::1"):
            self.wfile.write(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n")
            return
        upstream = socket.create_connection((host.strip(b"[]").decode(), int(port)))
        self.wfile.write(b"HTTP/1.1 200 Connection established\r\n\r\n")
        back = threading.Thread(target=relay, args=(upstream, self.connection), daemon=True)
        back.start()
        relay(self.connection, upstream)
        back.join()


def main():
    portfile = sys.argv[1]
    handlers = {"silent": Silent, "hugeline": HugeLine, "rogue-pop": Pop, "rogue-imap": Imap, "rogue-ftp": FtpUpload,
                "rogue-smtp": Smtp, "rogue-http": HugeBody, "proxy": Proxy}
    servers = {name: Server(("127.0.0.1", 0), h) for name, h in handlers.items()}
    serve_and_announce(servers, portfile)


main()
