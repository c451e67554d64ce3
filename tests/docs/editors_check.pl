#!/usr/bin/env perl
# The editor files: perl editors_check.pl SOURCE_DIRECTORY
#
# The JSON files of the VS Code extension must parse and their regular
# expressions compile; every keyword of the grammar (the KEYWORD fields of
# the parser's tables) must be highlighted as a keyword at the start of a
# line by both the TextMate grammar and the Vim syntax file; and a table of
# sample lines must be highlighted as stated, by the TextMate grammar
# (through a small TextMate matcher below) and, when vim is installed, by
# Vim itself (without vim, the keywords are looked for in the Vim file).
use strict;
use warnings;
use Cwd qw(abs_path);
use File::Temp qw(tempdir);
use JSON::PP;

my $source = abs_path(shift // die "usage: $0 SOURCE_DIRECTORY\n");
my $editors = "$source/editors";
my @failures;
sub failure { push @failures, join('', @_) }
# Ends the check with every failure found so far, if there is any.
sub report {
  return unless @failures;
  print "$_\n" for @failures;
  exit 1;
}

sub slurp {
  my ($path) = @_;
  open(my $in, '<', $path) or die "cannot read $path: $!\n";
  local $/;
  return scalar <$in>;
}

# ---- JSON files ------------------------------------------------------------

my %json;
for my $path (glob("$editors/vscode/*.json $editors/vscode/syntaxes/*.json")) {
  my $value = eval { JSON::PP->new->relaxed(0)->decode(slurp($path)) };
  if ($@) { failure("$path does not parse: $@"); next }
  $json{$path} = $value;
}
my $grammar = $json{"$editors/vscode/syntaxes/zarn.tmLanguage.json"};
my $package = $json{"$editors/vscode/package.json"};
report() unless $grammar && $package;

failure("the grammar's scopeName is not source.zarn") unless ($grammar->{scopeName} // '') eq 'source.zarn';
failure("the grammar does not claim .zrc and .zrg")
  unless join(',', sort @{ $grammar->{fileTypes} // [] }) eq 'zrc,zrg';
my ($language) = @{ $package->{contributes}{languages} // [] };
failure("package.json does not register .zrc and .zrg")
  unless $language && join(',', sort @{ $language->{extensions} // [] }) eq '.zrc,.zrg';
for my $contribution (@{ $package->{contributes}{grammars} // [] }) {
  failure("package.json names a missing grammar $contribution->{path}")
    unless -e "$editors/vscode/$contribution->{path}";
}
my ($matcher) = @{ $package->{contributes}{problemMatchers} // [] };
if ($matcher) {
  my $pattern = $matcher->{pattern}{regexp};
  my @sample = ('calc.zrc:12: Could not parse \' x y z\'' =~ /$pattern/);
  failure("the problem matcher does not read a diagnostic")
    unless "@sample[0..2]" eq "calc.zrc 12 Could not parse ' x y z'";
} else {
  failure("package.json has no problem matcher");
}

# ---- the TextMate matcher --------------------------------------------------

# Compiles every regular expression of the grammar once; Perl's syntax is
# close enough to Oniguruma's for what the grammar uses.
my %compiled;
sub compiled {
  my ($text) = @_;
  return $compiled{$text} //= do {
    my $regex = eval { qr/$text/ };
    failure("grammar regex /$text/ does not compile: $@") unless $regex;
    $regex // qr/(?!)/;
  };
}

sub rules_of {
  my ($patterns) = @_;
  return map { $_->{include} ? rules_of([$grammar->{repository}{ substr($_->{include}, 1) }]) : $_->{patterns} && !$_->{match} && !$_->{begin} ? rules_of($_->{patterns}) : $_ } @$patterns;
}

# The earliest match at or after `position` among `rules` (the first rule
# wins a tie): (rule, start, end, [capture starts], [capture ends]).
sub first_match {
  my ($line, $position, @rules) = @_;
  my @best;
  for my $rule (@rules) {
    my $regex = compiled($rule->{match} // $rule->{begin});
    pos($line) = $position;
    next unless $line =~ /$regex/g;
    my ($start, $end) = ($-[0], $+[0]);
    next if @best && $start >= $best[1];
    @best = ($rule, $start, $end, [@-], [@+]);
  }
  return @best;
}

sub paint {
  my ($scopes, $from, $to, $name) = @_;
  return unless defined $name;
  $scopes->[$_] = $name for $from .. $to - 1;
}

sub paint_captures {
  my ($scopes, $captures, $starts, $ends) = @_;
  for my $group (keys %{ $captures // {} }) {
    paint($scopes, $starts->[$group], $ends->[$group], $captures->{$group}{name}) if defined $starts->[$group];
  }
}

# The innermost scope of every character of one line ('' outside any).
sub textmate_scopes {
  my ($line) = @_;
  my @scopes = ('') x length $line;
  my @top = rules_of($grammar->{patterns});
  my $position = 0;
  while ($position < length $line) {
    my ($rule, $start, $end, $starts, $ends) = first_match($line, $position, @top) or last;
    paint(\@scopes, $start, $end, $rule->{name});
    paint_captures(\@scopes, $rule->{captures}, $starts, $ends);
    $position = $end > $start ? $end : $start + 1;
    next unless $rule->{begin};
    # Inside a region: its own patterns, or its end, whichever comes first.
    my @inner = rules_of($rule->{patterns} // []);
    my $end_rule = { match => $rule->{end}, name => $rule->{name}, is_end => 1 };
    while (1) {
      my ($found, $from, $to, $found_starts, $found_ends) = first_match($line, $position, @inner, $end_rule);
      my $stop = $found ? $to : length $line;
      paint(\@scopes, $position, $found ? $from : $stop, $rule->{name});
      last unless $found;
      paint(\@scopes, $from, $to, $found->{name});
      paint_captures(\@scopes, $found->{captures}, $found_starts, $found_ends);
      $position = $to;
      last if $found->{is_end} || $position >= length $line;
    }
  }
  return @scopes;
}

# ---- Vim -------------------------------------------------------------------

# The syntax group of every character of every line ('' outside any), or
# nothing when vim is not installed.
sub vim_groups {
  my (@lines) = @_;
  return () unless grep { -x "$_/vim" } split /:/, $ENV{PATH};
  my $directory = tempdir(CLEANUP => 1);
  open(my $out, '>', "$directory/sample.zrc") or die;
  print $out map { "$_\n" } @lines;
  close $out;
  my $script = <<'VIM';
let s:rows = []
for s:line in range(1, line('$'))
  let s:names = []
  for s:column in range(1, col([s:line, '$']) - 1)
    call add(s:names, synIDattr(synID(s:line, s:column, 1), 'name'))
  endfor
  call add(s:rows, join(map(s:names, {_, name -> name == '' ? '-' : name}), ' '))
endfor
call writefile(s:rows, 'groups.txt')
if &filetype != 'zarn' | cquit | endif
qall!
VIM
  open($out, '>', "$directory/groups.vim") or die;
  print $out $script;
  close $out;
  my $status = system('sh', '-c', "cd '$directory' && vim -u NONE -N -es --cmd 'set rtp^=$editors/vim' "
      . "-c 'filetype plugin on' -c 'syntax on' -c 'edit sample.zrc' -c 'source groups.vim' </dev/null >/dev/null 2>&1");
  if ($status != 0 || !-e "$directory/groups.txt") {
    failure("vim did not load the Zarn files (no file type zarn, or an error)");
    return ();
  }
  return map { [map { $_ eq '-' ? '' : $_ } split / /, $_] } split /\n/, slurp("$directory/groups.txt");
}

# ---- what the lines must look like -----------------------------------------

my %categories = (
  #            Vim group                                                  TextMate scope
  keyword  => [qr/^zarn(Declaration|DefineClause|RoutineClause|Conditional|Repeat|Statement)$/,
               qr/^(keyword\.(other|control)|storage)\./],
  plain    => [qr/^(zarnOperator)?$/,          qr/^(keyword\.operator\.[a-z]+\.zarn)?$/],
  string   => [qr/^zarn(String|Character)$/,   qr/^string\./],
  escape   => [qr/^zarn(String|Character)Escape$/, qr/^constant\.character\.escape\./],
  number   => [qr/^zarn(Number|Float)$/,       qr/^constant\.numeric\./],
  comment  => [qr/^zarnComment$/,              qr/^comment\./],
  function => [qr/^zarnTypedName$/,            qr/^entity\.name\.function\./],
  type     => [qr/^zarnType$/,                 qr/^entity\.name\.type\./],
);

# Each line, then pairs of a piece of it and what every character of that
# piece must be. A piece is a text (its first occurrence is meant) or a
# pattern whose first group is the piece.
my @samples = (
  ['define Color', 'define' => 'keyword', 'Color' => 'type'],
  ['routine main@Zarn_C', 'routine' => 'keyword', 'main' => 'function', 'Zarn_C' => 'type'],
  ['    takes arguments Array[String]', 'takes' => 'keyword', 'arguments' => 'plain', 'Array' => 'type', 'String' => 'type'],
  ['    x := record + byte', 'x' => 'plain', 'record' => 'plain', 'byte' => 'plain'],
  ['    call p@("A\\n,t\\B")', 'call' => 'keyword', 'p' => 'function', '"A' => 'string', '\\n,t\\' => 'escape', 'B"' => 'string'],
  ["    c :\@= '\\sq\\'", "'" => 'string', '\\sq\\' => 'escape'],
  ['    s :@= "open\\n', '"open' => 'string', '\\n' => 'escape'],
  ['    s :@= "# not a comment" # a comment', '"# not a comment"' => 'string', '# a comment' => 'comment'],
  ['    n :@= 0x1Fi + 12lu + 3b + 1.5e-3f + .5', '0x1Fi' => 'number', '12lu' => 'number', '3b' => 'number',
   '1.5e-3f' => 'number', '.5' => 'number'],
  ['    # TODO: a comment line', '# ' => 'comment'],
  ['    if form@("%d%") = f@(x)', 'if' => 'keyword', 'form' => 'function', '"%d%"' => 'string', qr/(f)@\(x/ => 'function'],
);

my @keywords = do {
  my %seen;
  for my $path (glob("$source/syntax/*.cpp $source/syntax/*.h")) {
    next if $path =~ m{/grammar_engine\.h$};
    my $text = slurp($path);
    $seen{$1 =~ s/_$//r} = 1 while $text =~ /\bKEYWORD\((\w+)\)/g;
  }
  sort keys %seen;
};
failure("no KEYWORD fields found in $source/syntax: the keyword list cannot be checked") unless @keywords;
push @samples, map { ["    $_", $_ => 'keyword'] } @keywords;

my @lines = map { $_->[0] } @samples;
my @vim = vim_groups(@lines);
for my $index (0 .. $#samples) {
  my ($line, @expectations) = @{ $samples[$index] };
  my @textmate = textmate_scopes($line);
  while (my ($piece, $category) = splice(@expectations, 0, 2)) {
    my $start = ref $piece ? ($line =~ $piece ? $-[1] : -1) : index($line, $piece);
    die "sample line '$line' has no '$piece'\n" if $start < 0;
    $piece = $1 if ref $piece;
    my ($vim_pattern, $textmate_pattern) = @{ $categories{$category} };
    for my $column ($start .. $start + length($piece) - 1) {
      my $character = substr($line, $column, 1);
      if ($textmate[$column] !~ $textmate_pattern) {
        failure("TextMate: '$piece' in '$line' should be $category, but '$character' is '$textmate[$column]'");
        last;
      }
      if (@vim && ($vim[$index][$column] // '') !~ $vim_pattern) {
        failure("Vim: '$piece' in '$line' should be $category, but '$character' is '" . ($vim[$index][$column] // '') . "'");
        last;
      }
    }
  }
}

unless (@vim) {
  print "vim is not installed: the Vim syntax file was only read, not run\n";
  my $syntax = slurp("$editors/vim/syntax/zarn.vim");
  # A keyword pattern matches at the start of a line: "^\s*\zs\<...".
  my @patterns = $syntax =~ /^syn match\s+\w+\s+"\^\\s\*\\zs\\<(.*)"$/mg;
  for my $keyword (@keywords) {
    failure("Vim: the keyword $keyword is in no keyword pattern") unless grep { /\b\Q$keyword\E\b/ } @patterns;
  }
}
report();
printf "ok: %d keywords, %d sample lines\n", scalar @keywords, scalar @samples;
