"""Starts a peer's servers and announces their ports to the test fixture."""
import os
import threading


def serve_and_announce(servers, portfile):
    """Serves each server on a thread of its own, writes "name port ..." to
    portfile (by rename, so the fixture never reads half a line) and waits."""
    for s in servers.values():
        threading.Thread(target=s.serve_forever, daemon=True).start()
    with open(portfile + ".tmp", "w") as f:
        f.write(" ".join(f"{name} {s.server_address[1]}" for name, s in servers.items()) + "\n")
    os.rename(portfile + ".tmp", portfile)
    threading.Event().wait()
