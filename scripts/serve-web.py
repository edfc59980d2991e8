#!/usr/bin/env python3
"""Serves the browser build's page folder on all of this machine's addresses and prints the
addresses to open, on this machine and on a phone on the same network.

    scripts/serve-web.py FOLDER [PORT]
"""
import functools
import http.server
import socket
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def end_headers(self):
        # Always asks again, so that a rebuilt page shows at once (the service worker keeps
        # the offline copy).
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def lan_address():
    """The address other machines on the network reach this one by (no packet is sent)."""
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        probe.connect(("192.0.2.1", 9))  # a documentation address: only picks the route
        return probe.getsockname()[0]
    except OSError:
        return None
    finally:
        probe.close()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = functools.partial(PageHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("0.0.0.0", port), handler)
    print(f"Korvane is served from {folder}")
    print(f"  on this machine:   http://localhost:{port}/")
    address = lan_address()
    if address and not address.startswith("127."):
        print(f"  on a phone on the same network: http://{address}:{port}/")
    print("Press Ctrl+C to stop.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
