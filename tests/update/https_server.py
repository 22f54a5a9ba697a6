#!/usr/bin/env python3
"""Small HTTPS server for the update tests, on 127.0.0.1 and a free port.

Prints "PORT <n>" once listening. Stops when its standard input closes (the test ended) or
after --lifetime seconds, whichever comes first.

  /files/<name>          the file from --root, with Content-Length
  /nolength/<name>       the file without Content-Length; the connection closes after it
  /chunked/<name>        the file in chunked transfer encoding
  /slow/<name>?ms=&parts= the file with Content-Length, in parts with a pause before each
  /redirect?code=&to=    a redirect with that status to that Location (none when "to" is absent)
  /loop/<n>              a redirect to /loop/<n+1>, without end
  anything else          404
"""
import argparse
import os
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cert", required=True)
    ap.add_argument("--key", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--log", required=True)
    ap.add_argument("--lifetime", type=float, default=120.0)
    args = ap.parse_args()
    log_lock = threading.Lock()

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *a):
            pass

        def record(self):
            with log_lock, open(args.log, "a", encoding="utf-8") as f:
                f.write("%s\t%s\n" % (self.path, self.headers.get("User-Agent", "")))

        def body_of(self, name):
            path = os.path.join(args.root, os.path.basename(urllib.parse.unquote(name)))
            try:
                with open(path, "rb") as f:
                    return f.read()
            except OSError:
                return None

        def status_only(self, code, headers=()):
            body = b"<html>%d</html>" % code
            self.send_response(code)
            for k, v in headers:
                self.send_header(k, v)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            self.record()
            url = urllib.parse.urlsplit(self.path)
            query = urllib.parse.parse_qs(url.query)
            parts = url.path.split("/", 2)
            kind = parts[1] if len(parts) > 1 else ""
            name = parts[2] if len(parts) > 2 else ""
            try:
                if kind == "redirect":
                    code = int(query.get("code", ["302"])[0])
                    headers = [("Location", query["to"][0])] if "to" in query else []
                    return self.status_only(code, headers)
                if kind == "loop":
                    n = int(name or "0")
                    return self.status_only(302, [("Location", "/loop/%d" % (n + 1))])
                body = self.body_of(name) if kind in ("files", "nolength", "chunked", "slow") else None
                if body is None:
                    return self.status_only(404)
                self.send_response(200)
                self.send_header("Content-Type", "application/octet-stream")
                if kind == "files":
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    self.wfile.write(body)
                elif kind == "nolength":
                    self.send_header("Connection", "close")
                    self.end_headers()
                    self.close_connection = True
                    self.wfile.write(body)
                elif kind == "chunked":
                    self.send_header("Transfer-Encoding", "chunked")
                    self.end_headers()
                    for i in range(0, len(body), 4096):
                        chunk = body[i:i + 4096]
                        self.wfile.write(b"%x\r\n%s\r\n" % (len(chunk), chunk))
                    self.wfile.write(b"0\r\n\r\n")
                else:
                    pause = int(query.get("ms", ["100"])[0]) / 1000.0
                    count = max(1, int(query.get("parts", ["10"])[0]))
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    step = (len(body) + count - 1) // count
                    for i in range(0, len(body), step):
                        time.sleep(pause)
                        self.wfile.write(body[i:i + step])
                        self.wfile.flush()
            except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
                self.close_connection = True

    class Server(ThreadingHTTPServer):
        daemon_threads = True

        def handle_error(self, request, client_address):
            pass

    httpd = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    httpd.socket = context.wrap_socket(httpd.socket, server_side=True)

    def stop_when_stdin_closes():
        try:
            while sys.stdin.buffer.read(1):
                pass
        except OSError:
            pass
        httpd.shutdown()

    threading.Thread(target=stop_when_stdin_closes, daemon=True).start()
    timer = threading.Timer(args.lifetime, httpd.shutdown)
    timer.daemon = True
    timer.start()

    print("PORT %d" % httpd.server_address[1], flush=True)
    httpd.serve_forever()
    httpd.server_close()


if __name__ == "__main__":
    main()
