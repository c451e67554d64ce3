#!/usr/bin/env perl
# The examples of a guide: perl guide_check.pl ZRCC GUIDE.md
#
# Every Zarn example in the guide is built by ZRCC and, when it is a
# program, run; what it prints must be what the guide says it prints. The
# fenced blocks that take part, by their info string:
#
#   ```zarn NAME.zrc          a module of the example NAME
#   ```zarn GROUP/NAME.zrc    a module of the example GROUP (with others)
#   ```zarn body              statements, run as the body of a main routine
#   ```output [status=N]      what the example before it prints on standard
#                             output, and its exit status (default 0)
#   ```stderr                 what it prints on standard error (default: nothing)
#   ```diagnostics            the example does not compile: exactly what
#                             ZRCC prints on standard error (status 1)
#   ```sh GROUP               commands that build and run the example GROUP
#                             instead of the usual "ZRCC MAIN && ./MAIN";
#                             ZRCC is on PATH and the commands run under sh -e
#
# An example is built in a directory of its own holding its modules, with
# the strict C compiler, from its module that holds main@Zarn_C (for a
# diagnostics example: from its first module). Besides the commands it
# runs, ZRCC may print nothing while building an example that compiles.
use strict;
use warnings;
use Cwd qw(abs_path);
use File::Temp qw(tempdir);

my ($zrcc, $guide) = @ARGV;
die "usage: $0 ZRCC GUIDE.md\n" unless $zrcc && $guide;
$zrcc = abs_path($zrcc);
my $bin_directory = $zrcc =~ s{/[^/]*$}{}r;
my $strict = 'gcc -Werror=implicit-int -Werror=implicit-function-declaration '
  . '-Werror=incompatible-pointer-types -Werror=int-conversion';
my $scratch = tempdir("zrcc_guide.XXXXXX", TMPDIR => 1, CLEANUP => 1);
# ZRCC's object cache: the suite's own, else this run's; never the user's.
$ENV{XDG_CACHE_HOME} = $ENV{ZRCC_TEST_CACHE} || "$scratch/cache";
my @failures;

sub slurp {
  my ($path) = @_;
  open(my $in, '<', $path) or return '';
  local $/;
  return scalar <$in>;
}

sub spew {
  my ($path, $text) = @_;
  open(my $out, '>', $path) or die "cannot write $path: $!\n";
  print $out $text;
  close $out;
}

# ---- reading the guide -----------------------------------------------------

# Examples by name, in the order met: modules (name => text), the line of
# their first block, and the expectations attached to them.
my (%examples, @order);
my $last;
my $bodies = 0;

sub example {
  my ($name, $line) = @_;
  unless ($examples{$name}) {
    $examples{$name} = { name => $name, line => $line, modules => [] };
    push @order, $name;
  }
  return $examples{$name};
}

sub block_read {
  my ($info, $text, $line) = @_;
  my ($kind, @words) = split ' ', $info;
  return unless defined $kind;
  if ($kind eq 'zarn') {
    my $what = $words[0] // '';
    if ($what eq 'body') {
      $bodies++;
      $last = example("body$bodies", $line);
      $text =~ s/^(?=.)/    /mg;
      $text = "library Zarn_C\n\nroutine main\@Zarn_C\n    takes arguments Array[String]\n"
        . "    returns Integer\n\n$text    return 0i\n";
      push @{ $last->{modules} }, ['main', $text];
    } elsif ($what =~ m{^(?:(\w+)/)?(\w+)\.zrc$}) {
      $last = example($1 // $2, $line);
      push @{ $last->{modules} }, [$2, $text];
    } else {
      push @failures, "$guide:$line: a zarn block must name its module (NAME.zrc, GROUP/NAME.zrc) or be a body";
    }
  } elsif ($kind eq 'output' || $kind eq 'stderr' || $kind eq 'diagnostics') {
    unless ($last) {
      push @failures, "$guide:$line: a $kind block with no example before it";
      return;
    }
    push @failures, "$guide:$line: a second $kind block for $last->{name}" if exists $last->{$kind};
    $last->{$kind} = $text;
    $last->{status} = $1 if "@words" =~ /\bstatus=(\d+)/;
  } elsif ($kind eq 'sh' && @words) {
    example($words[0], $line)->{script} = $text;
  }
}

{
  open(my $in, '<', $guide) or die "cannot read $guide: $!\n";
  my ($info, $text, $start);
  while (my $line = <$in>) {
    if (defined $info) {
      if ($line =~ /^```\s*$/) {
        block_read($info, $text, $start);
        undef $info;
      } else {
        $text .= $line;
      }
    } elsif ($line =~ /^```(.*)$/) {
      ($info, $text, $start) = ($1, '', $.);
    }
  }
  push @failures, "$guide:$start: a block that is not closed" if defined $info;
}

# ---- building and running --------------------------------------------------

sub quote { my ($text) = @_; $text =~ s/'/'\\''/g; return "'$text'" }

# Runs a shell command in `directory`; returns the exit status (128 + the
# signal for a program that was killed) and what it wrote.
sub run {
  my ($directory, $command) = @_;
  # The outer shell's own report of a killed program ("Aborted") is dropped.
  system('sh', '-c', "exec 2>/dev/null; cd " . quote($directory) . " && ( $command ) </dev/null >stdout.txt 2>stderr.txt");
  my $status = $? & 127 ? 128 + ($? & 127) : $? >> 8;
  return ($status, slurp("$directory/stdout.txt"), slurp("$directory/stderr.txt"));
}

# Lines of ZRCC's standard error that are neither the commands it ran nor
# empty.
sub unexpected_lines {
  my ($stderr) = @_;
  return grep { $_ ne '' && !/^\Q$strict\E / && !/^link command: / } split /\n/, $stderr;
}

# A user's home for the commands of sh blocks, with the one line of gdb
# set-up that the guide gives for a build tree: the auto-load safe-path
# takes the directory of ZRCC, so gdb runs the runtime's script.
my $home = "$scratch/home";
{
  system('mkdir', '-p', "$home/.config/gdb") == 0 or die "cannot make $home\n";
  spew("$home/.config/gdb/gdbinit", "add-auto-load-safe-path $bin_directory\n");
}

# What sh blocks print, as the guide shows it: paths in an example's
# directory relative to it, addresses as 0x..., the private directory of
# an entry file as /tmp/zrcc-XXXXXX, and without gdb's notes on its
# thread library.
sub script_output_normalise {
  my ($text) = @_;
  $text =~ s/^\[Thread debugging using libthread_db enabled\]\n//mg;
  $text =~ s/^Using host libthread_db library .*\n//mg;
  # An object from the cache names the directory of the build that made it.
  $text =~ s{\S*/zrcc_guide\.\w+/[\w.-]+/}{}g;
  $text =~ s{\S*/zrcc-[A-Za-z0-9]{6}/}{/tmp/zrcc-XXXXXX/}g;
  $text =~ s/0x[0-9a-f]+/0x.../g;
  return $text;
}

sub compare {
  my ($example, $what, $expected, $actual) = @_;
  return if $expected eq $actual;
  push @failures, "$guide:$example->{line}: $example->{name}: $what differs\n"
    . "--- expected\n$expected--- actual\n$actual---";
}

sub check {
  my ($example) = @_;
  my $name = $example->{name};
  my $where = "$guide:$example->{line}: $name";
  my $directory = "$scratch/$name";
  mkdir $directory or die "cannot make $directory: $!\n";
  my %seen;
  for my $module (@{ $example->{modules} }) {
    my ($base, $text) = @$module;
    push @failures, "$where: the module $base appears twice" if $seen{$base}++;
    spew("$directory/$base.zrc", $text);
  }
  my ($main) = map { $_->[0] } grep { $_->[1] =~ /^routine main\@Zarn_C$/m } @{ $example->{modules} };
  if (defined $example->{diagnostics}) {
    my $first = $main // $example->{modules}[0][0];
    my ($status, $stdout, $stderr) = run($directory, quote($zrcc) . " -C " . quote($strict) . " $first");
    push @failures, "$where: ZRCC ended with status $status instead of 1" if $status != 1;
    compare($example, 'the diagnostics', $example->{diagnostics}, $stderr);
    return;
  }
  my ($status, $stdout, $stderr);
  if (defined $example->{script}) {
    ($status, $stdout, $stderr) = run($directory, "PATH=" . quote($bin_directory) . ":\"\$PATH\"; HOME="
      . quote($home) . "; set -e; $example->{script}");
    $stdout = script_output_normalise($stdout);
  } else {
    unless (defined $main) {
      push @failures, "$where: no module holds main\@Zarn_C, and no sh block builds it";
      return;
    }
    ($status, $stdout, $stderr) = run($directory, quote($zrcc) . " -C " . quote($strict) . " $main");
    my @unexpected = unexpected_lines($stderr);
    if ($status != 0 || @unexpected || !-x "$directory/$main") {
      push @failures, "$where: ZRCC did not build it cleanly (status $status):\n$stderr";
      return;
    }
    ($status, $stdout, $stderr) = run($directory, "timeout 60 ./$main");
  }
  my $expected_status = $example->{status} // 0;
  push @failures, "$where: ended with status $status instead of $expected_status\n$stderr"
    if $status != $expected_status;
  if (defined $example->{output}) {
    compare($example, 'the output', $example->{output}, $stdout);
  } else {
    push @failures, "$where: no output block says what it prints";
  }
  compare($example, 'the standard error', $example->{stderr} // '', $stderr) unless defined $example->{script};
}

push @failures, "$guide: no examples found" unless @order;
check($examples{$_}) for @order;
if (@failures) {
  print "$_\n" for @failures;
  printf "%d of %d examples failed\n", scalar @failures, scalar @order;
  exit 1;
}
printf "ok: %d examples\n", scalar @order;
