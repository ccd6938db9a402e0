#!/usr/bin/perl
# Builds a reproducible folder tree for the scan benchmark:
#   make-scan-tree.pl DEST FILES FOLDERS
# Folders hang at depths 1-12 below DEST; files get mixed sizes (mostly small, a few
# larger, some sparse), about 1 % are hard links to earlier files and 0.5 % symbolic links.
use strict;
use warnings;
use POSIX qw(floor);

my ($dest, $fileCount, $folderCount) = @ARGV;
die "usage: make-scan-tree.pl DEST FILES FOLDERS\n" unless defined $folderCount;
die "$dest exists\n" if -e $dest;

srand(20240517);
mkdir $dest or die "mkdir $dest: $!\n";

my $maxDepth = 12;
my @folders = ($dest);
my @depth = (0);
my @open = (0); # folders that may still get sub-folders
for my $i (1 .. $folderCount) {
    # Prefer recent folders so that deep chains form; cap the depth at 12.
    my $pick = rand() < 0.6 ? $open[-1 - int(rand(@open < 50 ? @open : 50))] : $open[int(rand(@open))];
    my $path = sprintf("%s/d%05d", $folders[$pick], $i);
    mkdir $path or die "mkdir $path: $!\n";
    push @folders, $path;
    push @depth, $depth[$pick] + 1;
    push @open, $#folders if $depth[$pick] + 1 < $maxDepth;
}

my $zeros = "\0" x (1 << 20);
my @made;
for my $i (1 .. $fileCount) {
    my $folder = $folders[1 + int(rand($folderCount))];
    my $path = sprintf("%s/f%07d.dat", $folder, $i);
    my $roll = rand();
    if ($roll < 0.01 && @made) {
        link($made[int(rand(@made))], $path) or die "link $path: $!\n";
        next;
    }
    if ($roll < 0.015 && @made) {
        symlink($made[int(rand(@made))], $path) or die "symlink $path: $!\n";
        next;
    }
    open(my $fh, '>', $path) or die "open $path: $!\n";
    binmode $fh;
    if ($roll < 0.02) {
        # Sparse: a large logical size with only a little data written.
        syswrite($fh, $zeros, 4096);
        truncate($fh, (16 + int(rand(512))) << 20);
    } else {
        my $size;
        if ($roll < 0.75) { $size = int(rand(4096)); }
        elsif ($roll < 0.985) { $size = 4096 + int(rand(28672)); }
        else { $size = 32768 + int(rand(229376)); }
        while ($size > 0) {
            my $n = $size < length($zeros) ? $size : length($zeros);
            syswrite($fh, $zeros, $n);
            $size -= $n;
        }
    }
    close $fh;
    push @made, $path if @made < 200000 && rand() < 0.5;
}
print "made $fileCount entries in $folderCount folders under $dest\n";
