# MD5 and SHA-1, each over 105 MB: a 13 MB text (100 bytes doubled 17
# times) hashed eight times.
use strict;
use warnings;
use Digest::MD5 qw(md5);
use Digest::SHA qw(sha1);

my $data = "The quick brown fox jumps over the lazy dog; PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS! 0123456789\n";
$data .= $data for 1 .. 17;
my ($m, $s);
$m = md5($data) for 1 .. 8;
$s = sha1($data) for 1 .. 8;
print length($data), "\n", uc(unpack("H*", $m)), "\n", uc(unpack("H*", $s)), "\n";
