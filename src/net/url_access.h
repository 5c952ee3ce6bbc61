// The URL branches of the file natives: what `read`, `write`, `dir?` and
// `load` do when given a url!. None of these raises: failures give none (or
// false for the directory test).
#pragma once
#include "core/value.h"

namespace net {

// read of a url: dns://, ftp://, pop://, pops://, imap://, imaps:// by their
// clients, anything else through the HTTP fetch. /binary gives a binary!,
// /lines a block of lines (both for files and HTTP bodies).
core::Value readUrl(const core::Value& url, bool binary, bool lines);
// write of a url: ftp:// only; the destination url! on success, else none.
core::Value writeUrl(const core::Value& url, const core::Value& data, bool append);
// dir? of a url: the FTP directory test for ftp://, false for other schemes.
bool urlIsDirectory(const core::Value& url);
// The bytes load works on for a url: the body of an HTTP(S) GET as a
// binary!, or none when the fetch fails.
core::Value fetchForLoad(const core::Value& url);

}  // namespace net
