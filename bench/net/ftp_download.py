"""Baseline: the same 100 MB download with ftplib, held in memory."""
import ftplib
import os
import urllib.parse

url = urllib.parse.urlsplit(os.environ["BENCH_URL"])
ftp = ftplib.FTP()
ftp.connect(url.hostname, url.port)
ftp.login()
chunks = []
ftp.retrbinary("RETR " + url.path, chunks.append, blocksize=256 * 1024)
ftp.quit()
print(len(b"".join(chunks)))
