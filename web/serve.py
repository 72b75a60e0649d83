#!/usr/bin/env python3
"""Serves the browser build's folder on 127.0.0.1, with the WebAssembly type browsers need
for streaming compilation. Usage: serve.py FOLDER PORT   (PORT 0 picks a free one and
prints it on the first line)."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream"}

    def log_message(self, format, *args):  # quiet: the page's own console says what matters
        pass


def main() -> int:
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
