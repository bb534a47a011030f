#!/usr/bin/env python3
"""Serves the files of a folder on 127.0.0.1 for the online checks' tests.

Usage: feed_files_server.py FOLDER [--tls CERT KEY] [--log FILE]

Prints the port it listens on (a free one) as its first line. Files answer HEAD and GET
with byte ranges, except below /norange/, where the server neither announces nor honours
ranges; anything missing gives 404. Besides the files:

  /moved/PATH     302 to /PATH          /loop        302 to itself, without end
  /slow/PATH      PATH after 5 seconds  /hub         a WebSub hub: POST answers 204
  /pubnotify      answers 200 (GET)     /broken-hub  answers 500

With --log each request to /hub, /broken-hub and /pubnotify is appended to FILE as one
line: method, path with query, and the form it carried. With --tls the server speaks
HTTPS with the given certificate and key.
"""

import functools
import http.server
import os
import re
import ssl
import sys
import threading
import time

LOG = None
LOG_LOCK = threading.Lock()


def record(line):
    if LOG is None:
        return
    with LOG_LOCK, open(LOG, "a", encoding="utf-8") as f:
        f.write(line + "\n")


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def ranges(self):
        return not self.path.startswith("/norange/")

    def end_headers(self):
        if self.ranges():
            self.send_header("Accept-Ranges", "bytes")
        super().end_headers()

    def special(self, method):
        """Answers the paths that are no files; False for a file's path."""
        path, _, query = self.path.partition("?")
        if path.startswith("/moved/"):
            self.send_response(302)
            self.send_header("Location", path[len("/moved"):])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return True
        if path == "/loop":
            self.send_response(302)
            self.send_header("Location", "/loop")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return True
        if path in ("/hub", "/broken-hub", "/pubnotify"):
            length = int(self.headers.get("Content-Length") or 0)
            form = self.rfile.read(length).decode("utf-8") if length else ""
            record("%s %s %s" % (method, self.path, form))
            status = 500 if path == "/broken-hub" else (204 if path == "/hub" else 200)
            self.send_response(status)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return True
        if path.startswith("/slow/"):
            time.sleep(5)
            self.path = path[len("/slow"):]
        return False

    def do_POST(self):
        if not self.special("POST"):
            self.send_error(405)

    def do_HEAD(self):
        if not self.special("HEAD"):
            super().do_HEAD()

    def do_GET(self):
        if self.special("GET"):
            return
        match = re.fullmatch(r"bytes=(\d+)-(\d*)", self.headers.get("Range", ""))
        path = self.translate_path(self.path)
        if not match or not self.ranges() or not os.path.isfile(path):
            return super().do_GET()
        with open(path, "rb") as f:
            data = f.read()
        first = int(match.group(1))
        last = min(int(match.group(2)) if match.group(2) else len(data) - 1, len(data) - 1)
        self.send_response(206)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Range", "bytes %d-%d/%d" % (first, last, len(data)))
        self.send_header("Content-Length", str(last - first + 1))
        self.end_headers()
        self.wfile.write(data[first:last + 1])


def main(argv):
    global LOG
    handler = functools.partial(Handler, directory=argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    args = argv[2:]
    while args:
        if args[0] == "--tls":
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(args[1], args[2])
            server.socket = context.wrap_socket(server.socket, server_side=True)
            args = args[3:]
        elif args[0] == "--log":
            LOG = args[1]
            args = args[2:]
        else:
            sys.exit("unknown option " + args[0])
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main(sys.argv)
