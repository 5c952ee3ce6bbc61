# compress then decompress 30 MB of text: 238 KB of numbered lines doubled
# seven times (the repeats lie beyond the 32 KiB window). Level 6 with the
# default memory level, as Python's zlib.compress uses.
use strict;
use warnings;
use Compress::Raw::Zlib;

my $base = join "", map { "line $_: the quick brown fox jumps over the lazy dog " . ($_ * $_ % 7919) . "\n" } 1 .. 4000;
my $data = $base;
$data .= $data for 1 .. 7;
my ($deflater) = Compress::Raw::Zlib::Deflate->new(-Level => 6, -MemLevel => 8, -AppendOutput => 1);
my $packed = "";
$deflater->deflate($data, $packed) == Z_OK or die "deflate failed";
$deflater->flush($packed) == Z_OK or die "flush failed";
my ($inflater) = Compress::Raw::Zlib::Inflate->new(-AppendOutput => 1);
my $back = "";
my $input = $packed;
$inflater->inflate($input, $back) == Z_STREAM_END or die "inflate failed";
print length($data), "\n", length($packed), "\n", length($back), "\n", ($back eq $data ? "true" : "false"), "\n";
